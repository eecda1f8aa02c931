/*
 * Runs the gem wish in a circle: the number of wishes made, held by ActivityData, decides the
 * terms on show; a press checks the wishes left and the price before it sends the request; an
 * accepted reply has the terms rebuilt and the gain shown. No wish is counted here, so the model
 * must be up to date before updateReceiveUI runs. A second button fetches the past wishes and
 * opens them in a popup.
 */
#include "events/screens/ActWishingLayer.h"

#include "events/ActivityData.h"
#include "events/rules/Offers.h"
#include "events/screens/ActWishingRecordLayer.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Vec2 kWell{0.5f, 0.385f};

// Widened before the subtraction, so that extreme counts cannot overflow an int. With 5 allowed
// and 3 made, 2 are left; the result can be negative, which wishGemBtn treats like zero.
std::int64_t wishesLeft() {
    const ActivityData& events = ActivityData::getInstance();
    return std::int64_t{events.getTotalWishTimes()} - events.getWishTimes();
}

WishStep nextWish() {
    return wishStep(ActivityData::getInstance().getWishTimes());
}

void tipsBtn() {
    present(DetailedMsgLayer::createHelp("L_tsyjTips_10"), z::kToast);
}

}  // namespace

// The base is complete before terms_ is set, so addPage() already has a panel to work with.
ActWishingLayer::ActWishingLayer() : EventScreen(ActivityId::GemWish), terms_(addPage()) {
    Node& banner =
        addBanner(panel(), {.picture = "cjuibg.png", .illustration = "yindao.png", .detailsKey = "L_bsxyTips_1"});
    addHelp(banner, tipsBtn).setSilent();
    panel().add(ui::picture("zz.png"), at(kWell.x, kWell.y));

    const auto wishRecordBtn = [this] {
        request(GameOperateType::GoldWishRecord, &ActWishingLayer::ReceiveWishRecordData);
    };
    panel()
        .add(ui::button("secLVbotBn2.png", tr("L_bsjl"), wishRecordBtn), at(0.5f, 0.1f).named("records"))
        .setSilent();
    // Must be set before updateReceiveUI(), which places the price above this button.
    wish_ = &panel()
                 .add(ui::button("secLVbotBn2.png", tr("L_xy"), [this] { wishGemBtn(); }), at(0.8f, 0.1f).named("wish"))
                 .setSilent();
    updateReceiveUI();
}

// Clears terms_ and fills it anew, which leaves the banner and the buttons alone, as they are
// children of the panel. The price is placed from wish_, although that has another parent; this
// relies on terms_ being as large as the panel.
void ActWishingLayer::updateReceiveUI() {
    const WishStep step = nextWish();
    const std::string range = fmt::format("{}~{}", step.leastGain, step.mostGain);
    terms_.removeChildren();
    terms_.add(ui::column(4, 0, ui::label(tr("L_bsxyTips_2"), font(20).fitted(270)),
                          gems(ui::label(range, font(28).colored(color::kGreen)))),
               at(0.05f, 0.105f, Anchor::Left));
    terms_.add(gems(ui::label(std::to_string(step.price), font(26))), above(*wish_, 6).named("price"));
    terms_.add(ui::label(tr("L_bsxyTips_3", {{"num", wishesLeft()}}), font(22).colored(color::kPaleYellow).fitted(250)),
               at(0.95f, 0.53f, Anchor::Right).named("wishesLeft"));
}

void ActWishingLayer::showGain(int gain) {
    // An earlier gain is removed by its name, so that two quick wishes do not leave two amounts on
    // top of each other.
    panel().removeChild("gain");
    auto icon = ui::picture(kGemIcon);
    icon->setScale(2);
    auto amount = ui::label(std::to_string(gain), font(35).colored(color::kPaleYellow).outlined(3));
    Node& shown =
        panel().add(ui::row(6, std::move(icon), std::move(amount)), at(kWell.x, kWell.y).z(2).scaled(0).named("gain"));
    shown.run(GeneralMethod::createPopupAnimate(1.6f, 0.11f, 0.11f));
}

// The wishes left are checked first, so a player without any gets the toast and no check of the
// price.
void ActWishingLayer::wishGemBtn() {
    if (wishesLeft() <= 0) return toast(tr("L_bsxyTips_4"));
    if (GeneralMethod::checkGoldNumber(nextWish().price)) {
        request(GameOperateType::GoldWish, &ActWishingLayer::ReceiveWishData);
    }
}

void ActWishingLayer::ReceiveWishData(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    updateReceiveUI();
    // A gain of zero or less shows no amount, but the terms have been renewed by then.
    if (const int gain = reply["award"]["Gold"].asInt(); gain > 0) showGain(gain);
}

void ActWishingLayer::ReceiveWishRecordData(const Reply& reply) {
    if (accepted(reply, Success::Negative)) present<ActWishingRecordLayer>(z::kPopup, reply["record"]);
}

}  // namespace game
