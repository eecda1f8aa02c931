/*
 * Runs the draw screen, whose two tabs share one grid of boxes and one cover above it. Selecting a
 * tab calls `showOffer`, which works out the current `DrawOffer` and builds the boxes and the
 * cover to match. A tapped box sends the request; an accepted reply passes through `drawComplete`,
 * `showAwardAnimate` and `awardAnimateEnd`, whose button leads back to `showOffer`. No offer is
 * stored between draws: it is worked out anew from the `Hero` record, so that record must be
 * updated before `showOffer` runs.
 */
#include "tasks/draw/LuckyDrawLayer.h"

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "shell/Awards.h"
#include "shell/EvenWrap.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/rules/Items.h"

namespace game {
namespace {

constexpr ui::TabStyle kDrawTabs = ui::kHeaderTabs.widened(200);
constexpr int kColumns = 3;
/// The boxes fill the left of the panel; what the cover says and offers stands in a column on its right, clear of
/// them. Both are shares: of the panel for the grid, of the cover for the column.
constexpr float kGridCentre = 0.325f;
constexpr float kGridWidth = 0.59f;
constexpr float kColumnCentre = 0.8f;
constexpr float kColumnWidth = 0.36f;

int keysOwned() {
    return Hero::getInstance().getDataFromBackpack(kLuckyKey.code, kLuckyKey.type).number;
}

DrawOffer offerOf(DrawKind kind) {
    const Hero& hero = Hero::getInstance();
    const int taken = kind == DrawKind::Super ? hero.getSuperDrawToday() : hero.getLuckyDrawToday();
    // Any value of `taken` other than 0 means that today's free draw of this kind is spent.
    return drawOffer(kind, {hero.getHeroLevel(), hero.getVipLevel(), keysOwned(), taken != 0});
}

void payFor(DrawKind kind, DrawOffer offer) {
    Hero& hero = Hero::getInstance();
    // A draw that was not free costs its keys and leaves here, so the marks for today and the
    // badge message below belong to free draws alone.
    if (offer != DrawOffer::Free) return hero.updateMaterial(kLuckyKey.code, kLuckyKey.type, keysPerDraw(kind), false);
    if (kind == DrawKind::Super) {
        hero.setSuperDrawToday(1);
    } else {
        hero.setLuckyDrawToday(1);
    }
    post(DispatchMsgType::BadgesChanged);
}

void addAwardIcon(Node& box, const std::string& awardKey) {
    auto& icon = box.add(GeneralMethod::getAwardWithIcon(awardKey), centered().scaled(0.8f).named("award"));
    // The negative z puts the glow behind the icon, although it is the icon's child.
    icon.add(ui::picture("guang.png"), centered().scaled(0.35f).z(-1));
}

}  // namespace

void openLuckyDraw(int zOrder) {
    present<LuckyDrawLayer>(zOrder);
}

void openSuperDraw(int zOrder) {
    // The constructor has already chosen a tab by its own rule; this overrides it.
    present<LuckyDrawLayer>(zOrder).showSuperDrawLayer();
}

LuckyDrawLayer::LuckyDrawLayer() : FramedScreen({.title = tr("D_xycj")}) {
    initUI();
    // The super tab opens first just when it alone is free. If both draws are free, or neither is,
    // the normal tab opens.
    const bool onlySuperIsFree =
        offerOf(DrawKind::Normal) != DrawOffer::Free && offerOf(DrawKind::Super) == DrawOffer::Free;
    // Must come after `initUI`: the selection leads to `showOffer`, which uses the grid, the cover
    // and the tip.
    tabs_->select(static_cast<int>(onlySuperIsFree ? DrawKind::Super : DrawKind::Normal));
}

void LuckyDrawLayer::showSuperDrawLayer() {
    tabs_->select(static_cast<int>(DrawKind::Super));
}

std::string_view LuckyDrawLayer::boxPicture() const {
    return kind() == DrawKind::Super ? "gjxz.png" : "ptxz.png";
}

void LuckyDrawLayer::initUI() {
    const Size size = panel().size();
    auto& header = panel().add(ui::frame("cjuibg.png", {1_own, 0.21_h}), at(0.5f, 0.865f, Anchor::Top));
    header.add(ui::picture("yindao.png"), inside(Anchor::BottomLeft, {50, 2}).scaled(0.68f));
    panel().add(ui::picture("hdgeduan.png"), below(header));
    const TextStyle tip = font(20).outlined(2).wrapped(0.61f * size.width);
    tip_ = &panel().add(ui::label({}, tip.fitted(0.61f * size.width, 0.176f * size.height)),
                        at(0.58f, 0.76f).named("tip"));

    tabs_ = &panel().add(ui::tabs(kDrawTabs), at(0.4061f, 1, Anchor::Left).offset(0, -38));
    tabs_->addTab(tr("D_ptcj"));
    tabs_->addTab(tr("D_gjcj"));
    // Set after both tabs are added and before the grid and cover exist, so no tab may be selected
    // until `initUI` has finished.
    tabs_->onSelect = [this](int) { showOffer(); };

    grid_ = &panel().add(ui::group({kGridWidth * size.width, 0.59f * size.height}), at(kGridCentre, 0.32f).z(2));
    cover_ =
        &panel().add(std::make_unique<ColorBox>(Color{0, 0, 0, 150}, Size{0.97f * size.width, 0.61f * size.height}),
                     at(0.015f, 0.02f, Anchor::BottomLeft).z(3).named("cover"));
    // The handler does nothing; its purpose is to swallow the tap, which would otherwise reach the
    // boxes below.
    cover_->onTap([] {}, Claim::Swallow);
}

void LuckyDrawLayer::showOffer() {
    grid_->removeChildren();
    cover_->removeChildren();
    const DrawOffer offer = offerOf(kind());
    // When the player's keys suffice, the boxes are open to taps at once. In the other cases the
    // cover lies over them, or over an empty grid if the draw is locked.
    cover_->setVisible(offer != DrawOffer::WithKeys);
    if (offer != DrawOffer::Locked) initDrawBox();

    const std::string keys = tr("D_syys", {{"A", keysPerDraw(kind())}, {"B", keysOwned()}});
    switch (offer) {
        case DrawOffer::Locked:
            tip_->setText(tr("D_syjkcj"));
            cover_->add(ui::label(tr("D_djdd"), font(20).wrapped(0.7f * cover_->width(), Align::Center)), centered());
            break;
        case DrawOffer::Free:
            tip_->setText(tr("D_mrdl"));
            // Accepting the free draw merely lifts the cover. Nothing is sent or marked as taken
            // until a box is tapped and the server has agreed.
            initInterUI(keys, tr("D_mrmfcj"), [this] {
                cover_->setVisible(false);
                tip_->setText(tr("D_xzry"));
            });
            break;
        case DrawOffer::WithKeys: tip_->setText(tr("D_djbx") + keys); break;
        case DrawOffer::BuyKeys:
            tip_->setText(tr(kind() == DrawKind::Super ? "D_sygd" : "D_syjkcj"));
            // Just the shortfall is sold: if a draw took 10 keys and the player had 3, the offer
            // would be for 7.
            offerKeys(keys, keysPerDraw(kind()) - keysOwned());
            break;
    }
}

void LuckyDrawLayer::initDrawBox() {
    // Nine boxes in three columns also make three rows, so one constant divides both the width and
    // the height.
    const Size cell{grid_->width() / kColumns, grid_->height() / kColumns};
    for (int box = 0; box < kDrawBoxCount; ++box) {
        auto button = ui::button(std::string(boxPicture()), [this, box] { clickBoxCallback(box); });
        // Boxes are indexed from 0, but their node names count from 1: index 0 is "box1".
        boxes_[box] =
            &grid_->add(std::move(button), ui::gridCell(box, kColumns, cell).named(fmt::format("box{}", box + 1)));
    }
}

ui::Button& LuckyDrawLayer::initInterUI(std::string text, std::string caption, std::function<void()> onClick) {
    // Its lines break evenly, so that a count never stands alone on the last.
    const float room = kColumnWidth * cover_->width();
    const TextStyle style = font(20).outlined(2);
    // Has to be measured before the next statement moves `text` away.
    const float width = evenWrapWidth(text, style, room);
    cover_->add(ui::label(std::move(text), style.wrapped(width, Align::Center).fitted(room, 120)),
                at(kColumnCentre, 0.62f).named("label_A"));
    return cover_->add(ui::button("secLVbotBn2.png", std::move(caption), std::move(onClick), font(22).outlined(2)),
                       at(kColumnCentre, 0.2f).named("btn"));
}

void LuckyDrawLayer::offerKeys(std::string text, int missing) {
    // A product too large for an int stays at the limit. Wrapped round, it could turn into a small
    // or negative price that passes the check of the gems.
    const int price = saturatingMultiply(
        missing, GameConfigData::getInstance().getFixedGoodData(kLuckyKey.type, kLuckyKey.code).price);
    initInterUI(std::move(text), tr("D_gmcj"), [this, missing, price] {
        if (!GeneralMethod::checkGoldNumber(price)) return;
        // The connection itself books the keys and their price.
        request(SocketRequestType::BuyGoods, {{"type", kLuckyKey.type}, {"code", kLuckyKey.code}, {"number", missing}},
                [this](const Reply&) { showOffer(); });
    });
    cover_->add(ui::row(6, ui::label(std::to_string(price), font(20).outlined(2)), ui::picture("secLVbotBnIcon.png")),
                at(kColumnCentre, 0.4f).named("diamond"));
}

void LuckyDrawLayer::clickBoxCallback(int box) {
    request(kind() == DrawKind::Super ? GameOperateType::LuckyDrawSuper : GameOperateType::LuckyDrawNormal, Json(),
            [this, box, offer = offerOf(kind())](const Reply& reply) { drawComplete(box, offer, reply); });
}

void LuckyDrawLayer::drawComplete(int box, DrawOffer offer, const Reply& reply) {
    if (!accepted(reply)) return;
    payFor(kind(), offer);
    const std::string won = reply["getGoods"].asString();
    Hero::getInstance().addAward({{won, 1}});
    showAwardAnimate(box, won, reply["otherGoods"]);
}

void LuckyDrawLayer::showAwardAnimate(int box, const std::string& won, const Json& others) {
    Node& chosen = *boxes_[box];
    chosen.setVisible(false);
    for (int next = 0; Node * other : boxes_) {
        if (other == &chosen) continue;
        // `next` moves on for the unchosen boxes alone. If index 2 was chosen, entries 0 and 1 go
        // to boxes 0 and 1, and entry 2 goes to box 3. An empty key still uses up its entry, and
        // its box stays shut.
        if (const std::string key = others[next++].asString(); !key.empty()) addAwardIcon(*other, key);
    }
    if (won.starts_with("Goods_")) tip_->setText(tr("D_djytj"));
    if (won.starts_with("Monster_")) tip_->setText(tr("D_swydd"));

    cover_->removeChildren();
    // Back over the boxes, so that no second one can be tapped while the prize is shown. It stays
    // until the confirm button calls `showOffer`.
    cover_->setVisible(true);
    auto& prize =
        cover_->add(ui::picture(boxPicture()), atPoint(cover_->toLocal(chosen.worldBox().center())).named("prize"));
    addAwardIcon(prize, won);
    // `won` is captured by value, because the reply that it came from need not outlive the
    // animation.
    prize.run({act::moveTo(0.2f, {kColumnCentre * cover_->width(), 0.78f * cover_->height()}), act::scaleTo(0.1f, 1.3f),
               act::scaleTo(0.1f, 1.1f), act::call([this, won] { awardAnimateEnd(won); })});
}

void LuckyDrawLayer::awardAnimateEnd(const std::string& won) {
    const float room = kColumnWidth * cover_->width();
    auto& plate = cover_->add(ui::frame("KK.png", {room + 20, 92}), at(kColumnCentre, 0.465f));
    const TextStyle description = font(18).wrapped(room, Align::Center).fitted(room, 46);
    plate.add(
        ui::column(4, 0.5f,
                   ui::label(GeneralMethod::getAwardName(won) + " x1", font(22).colored(color::kGold).outlined(2)),
                   ui::label(GeneralMethod::getAwardDescribe(won), description)),
        centered());
    // After a free draw this shows the tab with its keys, since the draw has been marked as taken.
    cover_->add(ui::button(
                    "secLVbotBn2.png", tr("L_define"), [this] { showOffer(); }, font(22).outlined(2)),
                at(kColumnCentre, 0.17f).named("awardConfirm"));
}

}  // namespace game
