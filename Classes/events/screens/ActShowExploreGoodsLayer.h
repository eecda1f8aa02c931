#pragma once

#include "events/rules/Activity.h"
#include "events/screens/ListPopup.h"

namespace game {

/// The goods that an explore has brought, or that a level can bring.
class ActShowExploreGoodsLayer final : public ListPopup {
public:
    ActShowExploreGoodsLayer(const std::vector<ExplorePrize>& goods, std::string title);
};

}  // namespace game
