/*
 * Builds the panel of item rows for one boost kind and carries each use of an item from its button
 * to its effect. The button captures a `Use` by value: an owned item is sent to the server at
 * once, any other after a confirmation and a check of the gems. Both requests end in
 * `useSocketRequestCompleted`, which books the cost, applies the effect and then refreshes the
 * screens. Everything that must happen works on shared singletons, and the panel is reached
 * through a weak link, so a reply can arrive after the panel has gone.
 */
#include "tasks/boosts/GainDetailLayer.h"

#include <algorithm>

#include "base/Gems.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "net/SocketChat.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/boosts/GainInfoLayer.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "world/Screens.h"

namespace game {
namespace {

constexpr int kMostRows = 3;
constexpr Size kButtonSize{170, 60};
/// In a row. The newbie guide points at the second row's button in the warehouse.
constexpr Vec2 kButtonPlace{0.792f, 0.36f};

GoodsConfig configOf(ItemId item) {
    return GameConfigData::getInstance().getFixedGoodData(item.type, item.code);
}

/// One item on its way to being used.
struct Use {
    ItemId item;
    GainType kind;
    Weak<GainDetailLayer> panel;
    /// 0 unless it is bought for this use.
    int price = 0;
};

void book(const Use& use) {
    Hero& hero = Hero::getInstance();
    const std::string name = use.item.key() + "_name";
    // The price tells the two ways apart. A bought item is paid for in gems and never touches the
    // backpack, because the purchase and the use are one request; an owned one costs a piece from
    // the backpack.
    if (use.price > 0) {
        chargeGems(use.price, name);
    } else {
        hero.updateMaterial(use.item.code, use.item.type, 1, false);
    }
    host::analytics::onUse(name, 1);
}

void takeEffect(const GoodsConfig& goods, GainType kind, const Json& award) {
    const bool awarded = goods.propertyA != 0;
    if (awarded) Hero::getInstance().addAward(award);
    // An award that names the boost has brought its hours already.
    const bool hoursAdded = awarded && award.has(fmt::format("Buff_{}", static_cast<int>(kind)));
    // `propertyB` is the length of the boost, and 0 marks goods that start none. Their award, if
    // they have one, has been added by now.
    if (goods.propertyB == 0) return;
    // For a kind numbered 3 the award is searched for "Buff_3". If it is there, adding `propertyB`
    // as well would count the same time twice.
    if (!hoursAdded) TimeController::getInstence().pushBackGainTime(kind, myConvert<int>(goods.propertyB));
    // Rebuilding the list folds its rows, and the panel that began this use may be among them. The
    // caller therefore tests `use.panel` after this call and not before it.
    if (auto* boosts = GainInfoLayer::getInstance()) boosts->initListViewItem();
}

void useSocketRequestCompleted(const Use& use, const Reply& reply) {
    // A refused request leaves here, before anything is booked or applied.
    if (!accepted(reply, Success::Negative)) return;
    const GoodsConfig goods = configOf(use.item);
    book(use);
    takeEffect(goods, use.kind, reply["award"]);
    if (isShield(use.item)) updateProtectUI();
    if (use.panel) use.panel->initUI();
    toast(tr("L_sycg", {{"goods", tr(goods.name)}}));

    // The guide's last step points at a use button, so a successful use during that stage ends the
    // whole guide.
    if (Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Last) {
        closeWarehouse();
        NewbieGuideManager::completeNewGuide();
    }
}

void send(SocketRequestType type, const Json& body, const Use& use) {
    SocketChat::getInstance().sendInfoToServer(type, body,
                                               [use](const Reply& reply) { useSocketRequestCompleted(use, reply); });
}

void useItemCallback(const Use& use) {
    send(SocketRequestType::UseGoods, {{"type", use.item.type}, {"code", use.item.code}, {"number", 1}}, use);
}

void buyAndUseDefineCallback(const Use& use) {
    // Checked when the player confirms, not when the question opens, so gems spent in between are
    // taken into account.
    if (!GeneralMethod::checkGoldNumber(use.price)) return;
    send(SocketRequestType::BuyAndUseGoods, {{"type", use.item.type}, {"code", use.item.code}}, use);
}

void askToBuyAndUse(const Use& use) {
    confirm(tr("G_tips_1", {{"num", use.price}, {"goodsName", tr(configOf(use.item).name)}}),
            [use] { buyAndUseDefineCallback(use); });
}

}  // namespace

NodePtr createWarehouseGoodsPanel(GainType kind, Size size) {
    return std::make_unique<GainDetailLayer>(kind, size, true);
}

GainDetailLayer::GainDetailLayer(GainType kind, Size size, bool warehouse)
    : Node(size), kind_(kind), items_(warehouse ? warehouseItems(kind) : boostItems(kind)) {
    initUI();
}

void GainDetailLayer::initUI() {
    removeChildren();
    // No row is higher than a third of the panel, so three always fit. With a panel of 300 and a
    // picture 50 high, the row gets min(90, 100) = 90.
    const float rowHeight =
        std::min(1.8f * GeneralMethod::getSizeFromImage("secLVicon-01.png").height, height() / kMostRows);
    for (float top = 0; const ItemId item : items_) {
        add(createGainSpr(item, rowHeight), inside(Anchor::Top, {0, top}).named(item.key()));
        top += rowHeight;
    }
}

NodePtr GainDetailLayer::createGainSpr(ItemId item, float height) {
    NodePtr row = ui::group({width(), height});
    row->add(ui::line("buffBgLine.png", width()), inside(Anchor::Bottom));
    const auto& icon = row->add(ui::icon(GeneralMethod::getGoodsName(item.type, item.code)), at(0.1f, 0.5f));

    const float room = 0.46f * width();
    const TextStyle description = font(20).wrapped(room).fitted(room, 0.55f * height);
    row->add(ui::column(4, 0, ui::label(tr(configOf(item).name), font(26).colored(color::kGold).fitted(room)),
                        ui::label(GeneralMethod::getAwardDescribe(item.key()), description)),
             rightOf(icon, 18));
    addUseMenu(*row, item);
    return row;
}

void GainDetailLayer::addUseMenu(Node& row, ItemId item) {
    const int owned = Hero::getInstance().getDataFromBackpack(item.code, item.type).number;
    // A price of 0 is what later makes `book` take the item from the backpack, so it must agree
    // with the button chosen below.
    const Use use{item, kind_, this, owned > 0 ? 0 : configOf(item).price};
    const Placement place = at(kButtonPlace.x, kButtonPlace.y).named("use");

    auto& button =
        row.add(owned > 0 ? ui::button("secLVsBn03.png", tr("M_sy"), [use] { useItemCallback(use); })
                          : ui::button(
                                "secLVsBn01.png", tr("L_gmbsy"), [use] { askToBuyAndUse(use); }, font(20).outlined(2)),
                place);
    button.setSize(kButtonSize);
    if (owned < 1) {
        // The price needs room beside the caption: 1.3 * 170 gives a width of 221.
        button.setSize({1.3f * kButtonSize.width, kButtonSize.height});
        button.setPrice("secLVbotBnIcon.png", std::to_string(use.price));
    }
    row.add(ui::label(captioned("M_yy_1", owned), font(20).colored(color::kSteel)), above(button, 6).named("numLabel"));
}

}  // namespace game
