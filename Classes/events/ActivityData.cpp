/*
 * Keeps the running events and the player's progress in them, and works out which rewards can be
 * collected. The event list comes from the login rows and is then changed by server pushes;
 * progress arrives separately, keyed by event id. Reward states are not stored but derived from
 * progress, received flags and, for the rankings, the event's state. Changes from the server post
 * messages so that badges and lists can be redrawn, while the small setters for local changes post
 * nothing.
 */
#include "events/ActivityData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "engine/core/Clock.h"
#include "net/MsgDispatch.h"
#include "shell/DayMonth.h"
#include "shell/Locallanguage.h"

namespace game {
namespace {

struct ActivityLook {
    ActivityId id;
    std::string_view nameKey;
    std::string_view icon;
};

// Found by id, so the order of the rows does not matter.
constexpr std::array<ActivityLook, 13> kLooks{{
    {ActivityId::FirstRecharge, "L_schl", "activity6.png"},
    {ActivityId::BugReport, "L_yjjc", "activity10.png"},
    {ActivityId::GrowthPlan, "L_mrjh", "activity4.png"},
    {ActivityId::BestKing, "L_zqwz", "activity7.png"},
    {ActivityId::LevelRoad, "L_dszl", "activity8.png"},
    {ActivityId::PveRank, "L_bdrq", "activity1.png"},
    {ActivityId::SpeedUp, "L_czkl", "activity2.png"},
    {ActivityId::RechargeReward, "L_hlVip", "activity3.png"},
    {ActivityId::MonsterBreeding, "L_swjs", "activity5.png"},
    {ActivityId::LuckyDraw, "L_zyjnh", "activity9.png"},
    {ActivityId::GemWish, "L_bsxy", "activity11.png"},
    {ActivityId::Explore, "L_tsyj", "activity12.png"},
    {ActivityId::AllianceLevelUp, "L_jtcj", "activity12.png"},
}};

// An id without a row gets an empty name key and icon, which `getActivityName` checks before
// translating.
ActivityLook lookOf(ActivityId id) {
    const auto look = std::ranges::find(kLooks, id, &ActivityLook::id);
    return look == kLooks.end() ? ActivityLook{id} : *look;
}

/// An event whose four texts start at `row[first]`.
ActivitySruct readActivity(ActivityId id, ActivityState state, const Json& row, int first) {
    ActivitySruct activity{id, state};
    // Takes as many texts as `times` has room for, moving `first` along: starting at 2, it reads
    // columns 2 to 5.
    for (std::string& time : activity.times) time = row[first++].asString();
    return activity;
}

// Progress is tested first, so a received flag on an unreached goal still gives `Locked`.
RewardState rewardState(bool reached, bool received) {
    if (!reached) return RewardState::Locked;
    return received ? RewardState::Received : RewardState::Receivable;
}

// Captures type and level by value, so the returned predicate does not depend on the caller's
// variables.
auto isEntryOf(int type, int level) {
    return [=](const ActCreateMonsterStr& entry) { return entry.type == type && entry.level == level; };
}

}  // namespace

ActivityData& ActivityData::getInstance() {
    static ActivityData instance;
    return instance;
}

// Assigns a fresh value to the one instance instead of deleting it, so references to it stay valid
// and see the emptied state.
void ActivityData::destroyInstance() {
    getInstance() = {};
}

void ActivityData::initActivity(const Json& rows) {
    activities_.clear();
    // The first-recharge event is listed until that payment is made. It and the next two are added
    // here without times, and the server's rows follow in the order they came.
    if (!Hero::getInstance().getCompleteFirstPay()) activities_.push_back({ActivityId::FirstRecharge});
    activities_.push_back({ActivityId::BugReport});
    activities_.push_back({ActivityId::GrowthPlan});
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        activities_.push_back(
            readActivity(static_cast<ActivityId>(row[0].asInt()), static_cast<ActivityState>(row[1].asInt()), row, 2));
    }
    // Has to follow the loop, because it asks about the list just built.
    if (isActRunning(ActivityId::SpeedUp)) rateUpWholePlayer_ = kSpeedUpRate;
}

// Replaces the progress of the events named in `progress` and leaves the others alone. The ids are
// member names, so each goes through `Json` to become a number. Null changes nothing and posts
// nothing.
void ActivityData::setActivityData(const Json& progress) {
    if (progress.isNull()) return;
    for (const auto& [id, value] : progress.members()) setProgress(static_cast<ActivityId>(Json(id).asInt()), value);
    post(DispatchMsgType::BadgesChanged);
}

// The values are read by position, so the indexes must match the server's layout. Lists are
// cleared before they are filled; otherwise a second snapshot would double their entries. An id
// without a case is ignored.
void ActivityData::setProgress(ActivityId id, const Json& value) {
    switch (id) {
        case ActivityId::BestKing:
            bestKingRank_ = value[0].asInt();
            hadReceiveBestKing_ = value[1].asBool();
            break;
        case ActivityId::LevelRoad:
            levelRoad_.clear();
            for (const Json& row : value.items()) levelRoad_.push_back({row[0].asInt(), row[1].asBool()});
            break;
        case ActivityId::PveRank:
            pveRankRank_ = value[0].asInt();
            hadReceivePveRank_ = value[1].asBool();
            break;
        case ActivityId::RechargeReward:
            todayRecharge_ = value[0].asInt();
            totalRecharge_ = value[1].asInt();
            todayRechargeRecA_ = value[2].asBool();
            todayRechargeRecB_ = value[3].asBool();
            totalRechargeRec_ = value[4].asBool();
            break;
        case ActivityId::MonsterBreeding:
            breeding_.clear();
            for (const Json& row : value.items()) {
                breeding_.push_back({row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asBool()});
            }
            break;
        case ActivityId::LuckyDraw: awardRandomUsedFree_ = value[0].asBool(); break;
        case ActivityId::GemWish:
            wishTimes_ = value[0].asInt();
            totalWishTimes_ = value[1].asInt();
            break;
        case ActivityId::Explore:
            // This event's value is an object with two parts: counters under "base" and the prize
            // records under "record".
            normalLevel_ = value["base"][0].asInt();
            exploreFree_ = value["base"][1].asInt();
            vipExploreTimes_ = value["base"][2].asInt();
            exploreRecords_.clear();
            for (const Json& row : value["record"].items()) increaseExploreRecord(row[0].asString(), row[1].asInt());
            break;
        default: break;
    }
}

void ActivityData::updateActivityState(const Json& push) {
    const auto id = static_cast<ActivityId>(push["actId"].asInt());
    const auto state = static_cast<ActivityState>(push["state"].asInt());
    switch (state) {
        case ActivityState::Running:
            // Dropping the old entry first keeps a repeated push from listing the event twice, and
            // also takes over new times. Since the new entry goes to the end, the list is then
            // sorted by id.
            removeActivity(id);
            activities_.push_back(readActivity(id, state, push["time"], 0));
            std::ranges::stable_sort(activities_, {}, &ActivitySruct::id);
            if (id == ActivityId::SpeedUp) rateUpWholePlayer_ = kSpeedUpRate;
            break;
        case ActivityState::Ended:
            removeActivity(id);
            if (id == ActivityId::SpeedUp) rateUpWholePlayer_ = 0;
            break;
        case ActivityState::ReceivingAwards:
            // Changes the state alone, so the times already shown remain. An event that is not
            // listed is not added.
            if (const auto it = std::ranges::find(activities_, id, &ActivitySruct::id); it != activities_.end()) {
                it->state = state;
            }
            break;
    }
    post(DispatchMsgType::ActivitiesChanged);
    post(DispatchMsgType::BadgesChanged);
}

void ActivityData::removeActivity(ActivityId id) {
    const auto activity = std::ranges::find(activities_, id, &ActivitySruct::id);
    if (activity != activities_.end()) activities_.erase(activity);
}

bool ActivityData::isInState(ActivityId id, ActivityState state) const {
    return std::ranges::any_of(
        activities_, [&](const ActivitySruct& activity) { return activity.id == id && activity.state == state; });
}

// Searches from the back, so the last of several entries counts. Without one, the result carries
// just the id and default values.
ActivitySruct ActivityData::getActivityDataById(ActivityId id) const {
    const auto activity = std::ranges::find(activities_.rbegin(), activities_.rend(), id, &ActivitySruct::id);
    return activity == activities_.rend() ? ActivitySruct{id} : *activity;
}

// Counts sources and not single rewards: two recharge tiers waiting at once still add 1.
int ActivityData::getActivityTipsNumber() const {
    const std::array waiting{
        couldReceiveRechargeAward(),
        !awardRandomUsedFree_,
        Hero::getInstance().isExistGrowthPlanReceive(),
        couldReceiveBestKing(),
        couldReceivePveRank(),
        couldReceiveMonsterRoad(),
        couldReceiveCreateMonster(),
        exploreFree_ == 1 && isActRunning(ActivityId::Explore),
    };
    return static_cast<int>(std::ranges::count(waiting, true));
}

std::string ActivityData::getActivityName(ActivityId id) {
    const std::string_view key = lookOf(id).nameKey;
    return key.empty() ? std::string() : tr(key);
}

std::string ActivityData::getIconNameById(ActivityId id) {
    return std::string(lookOf(id).icon);
}

std::string ActivityData::getActivityTimeOrDes(const ActivitySruct& activity) {
    switch (activity.id) {
        case ActivityId::FirstRecharge: return tr("L_ryczdlb");
        case ActivityId::BugReport:
        case ActivityId::GrowthPlan: return tr("L_yjsx");
        // Shows the first two of the four texts as the period. The events handled above have no
        // times from the server.
        default: return localDayMonth(activity.times[0]) + " ~ " + localDayMonth(activity.times[1]);
    }
}

std::string ActivityData::changeTimeToString() {
    const std::tm now = Clock::localTime();
    // `tm_mon` starts at 0 for January, hence the + 1. The result looks like "03/07 09:05".
    return fmt::format("{:02}/{:02} {:02}:{:02}", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min);
}

// One payment counts towards both totals. The saturating sum keeps a very large total from
// wrapping round to a negative one, which would lock the tiers again.
void ActivityData::increaseRechargeAward(int gems) {
    todayRecharge_ = saturatingAdd(todayRecharge_, gems);
    totalRecharge_ = saturatingAdd(totalRecharge_, gems);
}

RewardState ActivityData::getRechargeAwardState(RechargeTier tier) const {
    switch (tier) {
        case RechargeTier::AnyToday: return rewardState(todayRecharge_ > 0, todayRechargeRecA_);
        case RechargeTier::LargeToday: return rewardState(todayRecharge_ >= kLargeRechargeToday, todayRechargeRecB_);
        case RechargeTier::Total: return rewardState(totalRecharge_ >= kTotalRechargeGoal, totalRechargeRec_);
    }
    // Reached for a value that is none of the tiers, for which the switch has no case.
    return RewardState::Locked;
}

bool ActivityData::couldReceiveRechargeAward() const {
    constexpr std::array kTiers{RechargeTier::AnyToday, RechargeTier::LargeToday, RechargeTier::Total};
    return std::ranges::any_of(
        kTiers, [this](RechargeTier tier) { return getRechargeAwardState(tier) == RewardState::Receivable; });
}

// Needs the award phase, a rank from 1 to the last paid one, and a reward not yet taken. A rank of
// 0 therefore never qualifies.
bool ActivityData::couldReceiveBestKing() const {
    return isActReceivingAward(ActivityId::BestKing) && bestKingRank_ >= 1 && bestKingRank_ <= kLastPaidBestKingRank &&
           !hadReceiveBestKing_;
}

bool ActivityData::couldReceivePveRank() const {
    return isActReceivingAward(ActivityId::PveRank) && pveRankRank_ >= 1 && pveRankRank_ <= kLastPaidPveRank &&
           !hadReceivePveRank_;
}

void ActivityData::increaseMonsterRoad(int level) {
    // An entry in the list means that the level was reached, so `Locked` here means there is none
    // yet. The test prevents duplicates and keeps the flag of a reward already taken.
    if (getMonsterRoadState(level) == RewardState::Locked) levelRoad_.push_back({level});
}

void ActivityData::receiveMonsterRoad(int level) {
    for (RoadLevel& entry : levelRoad_) {
        if (entry.level == level) entry.received = true;
    }
}

RewardState ActivityData::getMonsterRoadState(int level) const {
    const auto entry = std::ranges::find(levelRoad_.rbegin(), levelRoad_.rend(), level, &RoadLevel::level);
    return entry == levelRoad_.rend() ? RewardState::Locked : rewardState(true, entry->received);
}

bool ActivityData::couldReceiveMonsterRoad() const {
    // For an empty list `all_of` is true, so with no level reached there is nothing to collect.
    return !std::ranges::all_of(levelRoad_, &RoadLevel::received);
}

// The first progress for a type and level creates its entry, and later numbers are added to it: 2
// and then 3 give one entry with 5.
void ActivityData::increateMonsterCreate(int type, int level, int number) {
    const auto entry = std::ranges::find_if(breeding_, isEntryOf(type, level));
    if (entry == breeding_.end()) {
        breeding_.push_back({type, level, number});
    } else {
        entry->progress = saturatingAdd(entry->progress, number);
    }
}

void ActivityData::receiveCreateMonster(int type, int level) {
    for (ActCreateMonsterStr& entry : breeding_) {
        if (isEntryOf(type, level)(entry)) entry.received = true;
    }
}

// Entries below the goal are passed over, so they stay `Locked` even if marked as received. If
// several reach it, the last one decides.
RewardState ActivityData::getCreateMonsterState(int type, int level) const {
    RewardState state = RewardState::Locked;
    for (const ActCreateMonsterStr& entry : breeding_) {
        if (isEntryOf(type, level)(entry) && entry.progress >= kBreedingGoal) state = rewardState(true, entry.received);
    }
    return state;
}

int ActivityData::getCreateMonsterNumber(int type, int level) const {
    const auto entry = std::ranges::find_if(breeding_, isEntryOf(type, level));
    return entry == breeding_.end() ? 0 : entry->progress;
}

bool ActivityData::couldReceiveCreateMonster() const {
    return std::ranges::any_of(
        breeding_, [](const ActCreateMonsterStr& entry) { return entry.progress >= kBreedingGoal && !entry.received; });
}

void ActivityData::initRecordData(const Json& rows) {
    for (const Json& row : rows.items()) {
        // The row holds the record first and the time second, the reverse of the struct, so the
        // fields are named here.
        if (row.isArray()) breedingRecords_.push_back({.time = row[1].asString(), .record = row[0].asString()});
    }
}

void ActivityData::pushRecordData(std::string time, std::string record) {
    // A record that arrives while the flag is unset is dropped.
    if (isRequsetRecordData_) breedingRecords_.push_back({std::move(time), std::move(record)});
}

void ActivityData::increaseExploreRecord(std::string key, int amount) {
    exploreRecords_.push_back({std::move(key), amount});
}

// Each row is [level, prize key, amount]. Clearing first lets the table be loaded again without
// doubling the prizes.
void ActivityData::initExploreConfigData(const Json& rows) {
    exploreConfig_.clear();
    for (const Json& row : rows.items())
        exploreConfig_.push_back({row[0].asInt(), {row[1].asString(), row[2].asInt()}});
}

// Returns copies in table order, and an empty list for a level without rows.
std::vector<ExplorePrize> ActivityData::getFixedLevelExploreData(int level) const {
    std::vector<ExplorePrize> prizes;
    for (const ExploreConfigStruct& row : exploreConfig_) {
        if (row.level == level) prizes.push_back(row.prize);
    }
    return prizes;
}

}  // namespace game
