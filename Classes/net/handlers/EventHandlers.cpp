// Events and recharges.

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Saturate.h"
#include "events/ActivityData.h"
#include "events/rules/Offers.h"
#include "net/MsgDispatch.h"
#include "net/handlers/Handlers.h"

namespace game {
namespace {

// Differs from 0 days left: onRechargeComplete() starts a new card on this value and extends the
// card on any other.
constexpr int kNoMonthCard = -1;
constexpr int kMonthCardDays = 30;

ActivityData& events() {
    return ActivityData::getInstance();
}

void refreshBadges() {
    post(DispatchMsgType::BadgesChanged);
}

/// The wish and the exploration succeed with any code below 0, as their screens have it, and may come with none.
bool isRefused(const Reply& reply) {
    // The has() test comes first, so a reply without the member passes whatever code() gives for
    // it.
    return reply.has("backCode") && reply.code() >= 0;
}

void onUpdateActivity(const Reply& reply) {
    events().updateActivityState(reply.json());
}

// The award is booked for any completed recharge; what follows the early return concerns month
// cards alone.
void onRechargeComplete(const Reply& reply) {
    Hero& hero = Hero::getInstance();
    hero.addAward(reply["award"]);
    if (reply["isMonthCard"] != Json(true)) return;

    // A first card opens the claim and starts at 30 days, because adding to the -1 marker would
    // give 29. A card with 12 days left becomes 42, and its claim state is left as it is.
    if (hero.getMonthCardRemain() == kNoMonthCard) {
        hero.setCouldRecMonthCard(true);
        hero.setMonthCardRemain(kMonthCardDays);
    } else {
        hero.setMonthCardRemain(saturatingAdd(hero.getMonthCardRemain(), kMonthCardDays));
    }
    post(DispatchMsgType::MonthCardChanged);
}

void onFirstRecharge(const Reply& reply) {
    Hero::getInstance().addAward(reply["award"]);
    Hero::getInstance().setCompleteFirstPay(true);
    // The activity goes before the message is posted, so whoever redraws on it finds the list
    // already without this entry.
    events().removeActivity(ActivityId::FirstRecharge);
    post(DispatchMsgType::ActivitiesChanged);
    hud::setFirstPayIconVisible(false);
}

void onBestKingRank(const Reply& reply) {
    events().setBestKingRank(reply["rank"].asInt());
    refreshBadges();
}

void onPveRank(const Reply& reply) {
    events().setPveRankRank(reply["rank"].asInt());
    refreshBadges();
}

void onLevelRoadAdvanced(const Reply& reply) {
    events().increaseMonsterRoad(reply["level"].asInt());
    refreshBadges();
}

void onMonstersBred(const Reply& reply) {
    events().increateMonsterCreate(reply["type"].asInt(), reply["level"].asInt(), reply["number"].asInt());
    refreshBadges();
}

void onRechargeCounted(const Reply& reply) {
    events().increaseRechargeAward(reply["gold"].asInt());
    refreshBadges();
}

// A refused wish must leave everything as it was, so the check precedes the award, the spending
// and the count. The reply's own total is not read: the count rises by one per accepted reply.
void onGoldWish(const Reply& reply) {
    if (isRefused(reply)) return;
    settleAwardAndSpend(reply);
    events().setWishTimes(saturatingAdd(events().getWishTimes(), 1));
}

void onExploreConfig(const Reply& reply) {
    events().initExploreConfigData(reply["config"]);
}

// The level, the free count and the VIP times are replaced by the reply's values, while the prizes
// are added to the record one by one. Badges are refreshed last, once all of this is in place.
void onExplore(const Reply& reply) {
    if (isRefused(reply)) return;
    settleAwardAndSpend(reply);
    events().setNormalLevel(reply["normalLevel"].asInt());
    events().setExploreFree(reply["free"].asInt());
    events().setVipExploreTimes(reply["vipTimes"].asInt());
    for (const ExplorePrize& prize : readExplorePrizes(reply["record"])) {
        events().increaseExploreRecord(prize.key, prize.number);
    }
    refreshBadges();
}

using enum ReplyHandler::When;

// The names are matched exactly against the server's. The wish and the exploration are listed as
// Parsed because isRefused() also accepts codes that Success would drop, such as -2.
constexpr ReplyHandler kHandlers[] = {
    {"updateActivity", Success, onUpdateActivity},
    {"rechargeComplete", Success, onRechargeComplete},
    {"completeFirstRecharge", Success, onFirstRecharge},
    {"actBestKingRank", Parsed, onBestKingRank},
    {"actPveRankRank", Parsed, onPveRank},
    {"incMonsterRoad", Parsed, onLevelRoadAdvanced},
    {"incCreateMonster", Parsed, onMonstersBred},
    {"incRechargeAward", Parsed, onRechargeCounted},
    {"goldWish", Parsed, onGoldWish},
    {"exploreConfig", Parsed, onExploreConfig},
    {"exploreInAct", Parsed, onExplore},
};

}  // namespace

std::span<const ReplyHandler> eventHandlers() {
    return kHandlers;
}

}  // namespace game
