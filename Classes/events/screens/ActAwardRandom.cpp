#include "events/screens/ActAwardRandom.h"

#include <algorithm>

#include "base/Gems.h"
#include "base/Hero.h"
#include "events/ActivityData.h"
#include "events/rules/Offers.h"
#include "shell/kit/Kit.h"
#include "shell/kit/PopUpMsgSprite.h"

namespace game {
namespace {

/// Between the credit's toast and the top of the view, and the screen's close button. The toast stands over the
/// title bar, beside the title: below it lie the event's details, and below them the ring's prizes.
constexpr float kToastMargin = 6;

struct GridPlace {
    int column;
    int row;
};

/// The border of a grid of four by three, clockwise from its top left.
constexpr std::array<GridPlace, kDrawPrizes.size()> kRing{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}};

Placement onPanel(GridPlace place) {
    return atPoint(140 + 200 * static_cast<float>(place.column), 262 - 97 * static_cast<float>(place.row));
}

bool isFreeDrawUsed() {
    return ActivityData::getInstance().getAwardRandomUsedFree();
}

void sendDraw(DrawType type, ReplyCallback onReply) {
    RequestType(SocketRequestType::DrawAwardRandom).send({{"type", type}}, std::move(onReply));
}

/// Credits a draw's award. Its toast hangs from the top of the view, where it hides neither the details nor a prize,
/// and on the screen it ends before the close button.
void creditDrawn(const Json& award) {
    const std::string gained = Hero::getInstance().addAward(award);
    if (award.isNull()) return;
    auto& toast = present<PopUpMsgSprite>(z::kToast, fill(tr("L_gxndd"), {{"award", gained}}));
    Vec2 place = VisibleRect::getVisibleRect().at({0.5f, 1}) - Vec2{0, kToastMargin + toast.height() / 2};
    const ActAwardRandom* screen = ActAwardRandom::getInstance();
    if (const Node* close = screen ? screen->panel().child("close") : nullptr) {
        place.x = close->worldBox().left() - kToastMargin - toast.width() / 2;
    }
    toast.setPosition(place);
}

void showAwardCall(std::string_view prize) {
    creditDrawn({{std::string(prize), 1}});
}

void drawTenTimesComplete(const Reply& reply) {
    if (!accepted(reply)) return;
    chargeGems(kTenFoldDrawPrice, "抽奖十次");
    creditDrawn(reply["award"]);
}

void drawTenTimesCall() {
    if (isFreeDrawUsed() && GeneralMethod::checkGoldNumber(kTenFoldDrawPrice)) {
        sendDraw(DrawType::TenFold, drawTenTimesComplete);
    }
}

}  // namespace

ActAwardRandom::ActAwardRandom() : EventScreen(ActivityId::LuckyDraw) {
    addBanner(panel(), {.illustration = "jianianhua.png", .detailsKey = "L_xycj"});
    addRing();
    drawOne_ = &addDrawButton(1, kSingleDrawPrice, color::kWhite, drawOneTimesCall);
    drawOne_->setName("drawOne");
    addDrawButton(2, kTenFoldDrawPrice, color::kRed, drawTenTimesCall).setCaption(tr("L_lc10c")).setName("drawTen");
    updateDrawUI();
}

void ActAwardRandom::addRing() {
    panel().add(ui::frame("qiansebg.png", {kContentWidth, 292}), atPoint(panel().width() / 2, 165));
    for (std::size_t i = 0; i < kRing.size(); ++i) {
        auto icon = GeneralMethod::getAwardWithIconNumber(std::string(kDrawPrizes[i]), 1);
        cells_.push_back(&panel().add(std::move(icon), onPanel(kRing[i])));
    }
    highlight_ = &panel().add(ui::picture("xuanzhong.png"), onPanel(kRing.front()).z(2));
    highlight_->setVisible(false);
}

ui::Button& ActAwardRandom::addDrawButton(int column, int price, Color priceColor, std::function<void()> onClick) {
    auto& button = panel().add(ui::button("secLVbotBn2.png", std::move(onClick)), onPanel({column, 1}).offset(0, -18));
    button.setSize({170, 54});
    panel().add(gems(ui::label(std::to_string(price), font(22).colored(priceColor).outlined(2))), above(button, 3));
    return button;
}

void ActAwardRandom::updateDrawUI() {
    drawOne_->setCaption(tr(isFreeDrawUsed() ? "L_cjyc" : "L_mf"));
}

void ActAwardRandom::drawOneTimesCall() {
    if (!isFreeDrawUsed() || GeneralMethod::checkGoldNumber(kSingleDrawPrice)) {
        sendDraw(DrawType::Single, drawOneTimesComplete);
    }
}

void ActAwardRandom::drawOneTimesComplete(const Reply& reply) {
    if (!accepted(reply)) return;
    if (isFreeDrawUsed()) {
        chargeGems(kSingleDrawPrice, "抽奖一次");
    } else {
        ActivityData::getInstance().setAwardRandomUsedFree(true);
        post(DispatchMsgType::BadgesChanged);
    }

    ActAwardRandom* screen = getInstance();
    if (screen) screen->updateDrawUI();
    const std::string prize = reply["award"].asString();
    const auto onRing = std::ranges::find(kDrawPrizes, prize);
    if (screen && onRing != kDrawPrizes.end()) {
        screen->drawingUpdate(static_cast<int>(onRing - kDrawPrizes.begin()));
    } else if (!prize.empty()) {
        showAwardCall(prize);
    }
}

void ActAwardRandom::drawingUpdate(int target) {
    // No touch may reach any screen until the prize is credited.
    const Weak<Screen> blocker = present<Screen>(z::kWaiting);

    std::vector<Action> spin;
    for (const SpinStep& step : spinSteps(std::exchange(currentCell_, target), target)) {
        spin.push_back({act::delay(step.seconds), act::place(cells_[step.cell]->position())});
    }
    highlight_->setVisible(true);
    highlight_->run({act::sequence(std::move(spin)), act::delay(0.1f), act::call([blocker, target] {
                         showAwardCall(kDrawPrizes[target]);
                         if (blocker) blocker->remove();
                     })});
}

}  // namespace game
