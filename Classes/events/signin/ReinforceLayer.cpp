/*
 * Shows the troop gift popup in one of three modes, whose texts, award source and height come from
 * a single lookup. The panel is filled from its edges inwards: title and rule at the top, awards
 * and heading at the bottom, and the message in the room that is left. Closing drives the
 * sequence: the NewGift popup opens the Tomorrow one, and the Receive popup asks the server for
 * the troops, which are credited when its reply is accepted.
 */
#include "events/signin/ReinforceLayer.h"

#include "base/Hero.h"
#include "events/rules/Offers.h"
#include "shell/EvenWrap.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

struct Content {
    std::string_view titleKey;
    std::string_view textKey;
    std::string_view headingKey;
    std::string_view buttonKey;
    AwardList (*awards)();
    Extent height;
};

// Called twice for a popup, once for the panel's size and once for its contents. The award source
// is a function pointer, so the first call builds no award list.
Content contentOf(ReinforceMode mode) {
    switch (mode) {
        case ReinforceMode::NewGift: return {"A_1", "A_2", "A_3", "L_define", newPlayerGift, 1.75_own};
        case ReinforceMode::Tomorrow: return {"A_4", "A_5", "A_6", "L_define", reinforcements, 1.9_own};
        case ReinforceMode::Receive: break;
    }
    // Receive breaks out of the switch to reach this return.
    return {"A_7", "A_8", "A_9", "L_lq", reinforcements, 1.9_own};
}

// Works from the parameter because it runs for the base class, before `mode_` is set.
PopupStyle popupStyle(ReinforceMode mode) {
    const float width = 1.3f * GeneralMethod::getSizeFromImage("operLine.png").width;
    return {.picture = "secLVinfoBgN.png",
            .size = {width, contentOf(mode).height},
            .dim = 180,
            .popsIn = false,
            .closeButton = false};
}

// A refused reply leaves the hero's holdings as they were.
void receiveReinforceCompleted(const Reply& reply) {
    if (accepted(reply)) Hero::getInstance().addAward(reply["award"]);
}

void receiveFunc() {
    RequestType(GameOperateType::RecReinforce).send({}, receiveReinforceCompleted);
    // The HUD counts up from here once the troops have raised the battle power.
    Hero& hero = Hero::getInstance();
    hero.setShowPowerChange(true);
    hero.setLastBattlePower(hero.getBattlePower());
}

}  // namespace

void openReinforcements(ReinforceMode mode) {
    present<ReinforceLayer>(z::kScreen, mode);
}

ReinforceLayer::ReinforceLayer(ReinforceMode mode) : Popup(popupStyle(mode)), mode_(mode) {
    const Content content = contentOf(mode);
    const float width = panel().width();
    panel().add(ui::picture("bonusImg01.png"), at(0.9f, 0.93f));
    auto& title =
        panel().add(ui::label(tr(content.titleKey), titleFont(30).fitted(0.58f * width)), at(0.5f, 1).offset(0, -48));
    auto& rule = panel().add(ui::picture("operLine.png"), below(title, 16));

    auto awards = ui::row(24);
    for (const auto& [key, number] : content.awards()) awards->push(GeneralMethod::getAwardWithIconNumber(key, number));
    auto& row = panel().add(std::move(awards), at(0.5f, 0, Anchor::Bottom).offset(0, 112));
    auto& heading = panel().add(ui::label(tr(content.headingKey), font(30).colored(color::kCyan).fitted(0.9f * width)),
                                above(row, 12));

    // The message between the rule and the heading breaks its lines evenly, leaving no word alone on the last.
    const float room = rule.box().bottom() - heading.box().top();
    const std::string text = tr(content.textKey);
    const TextStyle style = font(20);
    const float textWidth = evenWrapWidth(text, style, 0.9f * width);
    // `room` runs from the top of the heading up to the bottom of the rule. A room of 100 limits
    // the text to a height of 88 and centres it 50 above the heading, which leaves 6 clear at
    // either end.
    panel().add(ui::label(text, style.wrapped(textWidth, Align::Center).fitted(0, room - 12)),
                atPoint(width / 2, heading.box().top() + room / 2));
    auto& button = panel().add(ui::button("secLVbotBn2.png", tr(content.buttonKey), [this] { close(); }),
                               at(0.94f, 0.06f, Anchor::BottomRight).named("close"));
    // Its one button is also its way out, so the back key and Return both press it.
    panel().onBackKey([&button] { button.click(); });
    panel().onConfirmKey([&button] { button.click(); });

    panel().setScale(0.6f);
    panel().run(GeneralMethod::createPopupAnimate(1.2f, 0.1f, 0.1f));
}

// The button and both keys end up here, so none of them can skip the request or the follow-up
// popup.
void ReinforceLayer::close() {
    if (mode_ == ReinforceMode::Receive) receiveFunc();
    Popup::close();
    if (mode_ == ReinforceMode::NewGift) openReinforcements(ReinforceMode::Tomorrow);
}

}  // namespace game
