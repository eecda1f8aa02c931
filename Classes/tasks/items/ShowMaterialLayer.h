#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/SideScreen.h"
#include "shell/rules/ConfigRows.h"

namespace game {

/// An item as the list shows it.
struct showGoodsData {
    GoodsConfig config;
    /// 0 in the shop.
    int number = 0;
};

/// The items screen: the backpack and the shop, each with a tab for every type of item.
class ShowMaterialLayer final : public SideScreen {
public:
    enum class Mode { Backpack, Shop };

    ShowMaterialLayer(Mode mode, int goodsType);

private:
    Mode mode() const { return static_cast<Mode>(modeTabs_->selected()); }
    std::vector<showGoodsData> initScrollData() const;
    void crollViewReloadData();
    NodePtr getMaterialSpr(const showGoodsData& goods);
    void addUseButton(Node& row, const showGoodsData& goods);
    void addBuyButton(Node& row, const GoodsConfig& goods);

    void askToBuy(const GoodsConfig& goods);
    void buyGoodsTips(const GoodsConfig& goods);
    void askToUse(const showGoodsData& goods);
    void goodsUseNum(const GoodsConfig& goods, int number);

    ui::Tabs* modeTabs_;
    ui::Tabs* typeTabs_;
    ListView* scrollView_;
};

}  // namespace game
