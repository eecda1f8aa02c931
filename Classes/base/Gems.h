#pragma once

#include <string_view>

namespace game {

/// Takes the gems that the server has charged for `item`, and reports the purchase under that name.
void chargeGems(int price, std::string_view item);

}  // namespace game
