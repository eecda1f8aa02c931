/*
 * Gives the tab strip one factory per kind of shelf; each, when called, adds a shelf as large as
 * the panel and returns it. The first tab is selected last, once both panes are registered.
 */
#include "alliance/shop/UnionShopLayer.h"

#include "alliance/Screens.h"
#include "alliance/shop/UnionShelf.h"
#include "shell/Locallanguage.h"

namespace game {

void openUnionShop(int zOrder) {
    present<UnionShopLayer>(zOrder);
}

UnionShopLayer::UnionShopLayer() : UnionScreen("L_lmsd") {
    const auto shelf = [this](UnionShelf::Kind kind) {
        return [this, kind]() -> Node& { return panel().add(std::make_unique<UnionShelf>(panel().size(), kind)); };
    };
    ui::Tabs& tabs = addTabs();
    tabs.addPane(tr("L_dj"), shelf(UnionShelf::Kind::Goods));
    tabs.addPane(tr("L_zp"), shelf(UnionShelf::Kind::Treasures));
    tabs.select(0);
}

}  // namespace game
