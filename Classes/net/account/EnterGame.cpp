/*
 * Switches from the login to the base and decides what the player sees first. Waiting
 * reinforcements come before anything else; otherwise, outside the guide, one offer follows after
 * a short pause. Named players who are past the guide are also reported to the analytics and crash
 * services.
 */
#include "net/account/EnterGame.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "events/Screens.h"
#include "host/Analytics.h"
#include "host/CrashReporter.h"
#include "net/ServerInfo.h"
#include "net/account/SetNameLayer.h"
#include "tasks/Screens.h"

namespace game {
namespace {

// The first condition that holds wins, so at most one popup opens. A player without a name is
// asked for one before any purchase is offered.
void openFirstOffer() {
    const Hero& hero = Hero::getInstance();
    if (!hero.getHaveSetName()) {
        present<SetNameLayer>(z::kScreen);
    } else if (!hero.getCompleteFirstPay()) {
        openEvent(ActivityId::FirstRecharge, z::kScreen);
    } else if (!hero.getBuyGrowthPlan()) {
        openEvent(ActivityId::GrowthPlan, z::kScreen);
    } else if (hero.getLuckyDrawToday() == 0) {
        openLuckyDraw(z::kScreen);
    }
}

}  // namespace

void enterGame() {
    runningScene().removeChildren();
    openBaseMap();

    const Hero& hero = Hero::getInstance();
    if (hero.getCouldGetReinforce()) {
        openReinforcements(ReinforceMode::Receive);
    } else if (!hero.isInGuide()) {
        // The player sees the base for a second before the offer slides in, and cannot act meanwhile.
        Screen& pause = present<Screen>(z::kScreen);
        pause.setName("waitingView");
        // The offer is chosen when the second is over, from the hero's state at that moment. The
        // pause removes itself last, after the offer has opened.
        pause.run({act::delay(1), act::call(openFirstOffer), act::remove()});
    }
    if (hero.getHaveSetName() && !hero.isInGuide()) reportNamedPlayer();
}

void reportNamedPlayer() {
    constexpr int kRegisteredAccount = 1;
    const Hero& hero = Hero::getInstance();
    const auto& account = hero.getanalyticsAccount();
    account.setName(hero.getHeroNickName());
    account.setType(kRegisteredAccount);
    account.setLevel(hero.getHeroLevel());
    account.setGameServer(ServerInfo::getInstance().getLast_Login());
    // A sex of 1 is reported as male and any other value as female.
    account.setGender(hero.getSex() == 1 ? host::analytics::Gender::Male : host::analytics::Gender::Female);
    host::crashReporter::setUserInfo(hero.getHeroNickName());
}

}  // namespace game
