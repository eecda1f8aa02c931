/*
 * Fills a ListPopup with a row for each prize, showing its icon, name and number.
 */
#include "events/screens/ActShowExploreGoodsLayer.h"

#include "shell/kit/Kit.h"

namespace game {

ActShowExploreGoodsLayer::ActShowExploreGoodsLayer(const std::vector<ExplorePrize>& goods, std::string title)
    : ListPopup(std::move(title)) {
    // The filler keeps a copy of the goods, as rows may be filled after the caller's vector is
    // gone.
    initScrollView(0.855f, static_cast<int>(goods.size()), [goods](Node& row, int index) {
        row.add(GeneralMethod::getAwardWithIconNameNumber(goods[index].key, goods[index].number, 0.74f * row.width()),
                at(0.05f, 0.5f, Anchor::Left));
    });
}

}  // namespace game
