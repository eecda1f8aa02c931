/*
 * Lists a card for each configured day and keeps the mark at its right end in step with the player
 * record. The mark is drawn by a callback given to followRewards, and an accepted claim takes the
 * day off the unclaimed list in that record, so the next redraw puts a tick in place of the
 * button.
 */
#include "events/signin/SevenDayPage.h"

#include <algorithm>

#include "base/Hero.h"
#include "events/Rewards.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

void receiveSevenDayItemCallback(int day) {
    // The day to strike off comes from the reply, with the requested day as the fallback.
    claimReward(
        SocketRequestType::RecSevenDayAward, {{"day", day}},
        [day](const Reply& reply) { Hero::getInstance().deleteNotReceiveDay(reply["day"].asInt(day)); },
        Refusals::Coded);
}

// With 3 sign-in days, day 2 shows a button while it is on the unclaimed list and a tick after
// that, day 4 shows a label, and day 5 shows nothing. The old mark goes first, so that repeated
// calls do not stack marks.
void updateReceiveDisplayByDay(Node& card, int day) {
    card.removeChild("state");
    const Placement place = at(0.86f, 0.5f).named("state");
    const Hero& hero = Hero::getInstance();
    if (day > hero.getSignInDays()) {
        if (day - 1 == hero.getSignInDays()) card.add(ui::label(tr("L_mrlq"), font(22).fitted(200)), place);
    } else if (std::ranges::count(hero.getSevenDayNotReveice(), day) > 0) {
        card.add(ui::button("secLVbotBn2.png", tr("L_lq"), [day] { receiveSevenDayItemCallback(day); }), place);
    } else {
        card.add(ui::picture("oper-PickOn.png"), place);
    }
}

NodePtr createSevenDayAwardSpr(const SevenDayConfig& row) {
    auto card = ui::picture("signDayBonusBg.png");
    card->setName(fmt::format("day{}", row.day));
    card->add(ui::label(tr("L_dst", {{"days", row.day}}), font(26).colored(color::kPaleYellow).fitted(140)),
              at(0.04f, 0.5f, Anchor::Left));
    card->add(awardRow(row.awards), at(0.23f, 0.5f, Anchor::Left));
    // The callback holds the node itself and a copy of the day, since `card` is given up on
    // return.
    followRewards(*card, [&shown = *card, day = row.day] { updateReceiveDisplayByDay(shown, day); });
    return card;
}

}  // namespace

SevenDayPage::SevenDayPage(Size size) : Layer(size) {
    add(ui::label(tr("L_qrdllj"), font(22).fitted(0.92f * width())), at(0.04f, 0.85f, Anchor::Left));
    auto& cards = add(ui::list({width(), 0.78f * height()}, 4), at(0.5f, 0.035f, Anchor::Bottom));
    for (const SevenDayConfig& row : GameConfigData::getInstance().getSevenDayLoginData()) {
        cards.append(createSevenDayAwardSpr(row));
    }
}

}  // namespace game
