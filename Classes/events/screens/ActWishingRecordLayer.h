#pragma once

#include "events/screens/ListPopup.h"

namespace game {

/// The player's past wishes.
class ActWishingRecordLayer final : public ListPopup {
public:
    /// From rows of [gems offered, gems won]; anything else gives no rows.
    explicit ActWishingRecordLayer(const Json& records);
};

}  // namespace game
