/*
 * Holds the game's countdowns in one list per kind and looks up, adds, changes and removes their
 * records. The rows of the player's data fill most lists, and pushes add single records.
 * Cancelling research or a production order also refunds what the caller passes in. In the queues
 * position has meaning: the first order, or the first of its production line, is the one that
 * runs, so a running order goes in at the front. Rows of creations, props and reforms are
 * appended, so clearAllVector() must run before they are read again, or orders would appear twice.
 */
#include "shell/TimeController.h"

#include <algorithm>
#include <climits>

#include "alliance/Screens.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "engine/core/Scheduler.h"
#include "production/MonsterCreateData.h"
#include "production/Screens.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/Count.h"
#include "shell/rules/Goods.h"
#include "shell/rules/Tokens.h"

namespace game {
namespace {

// Differs from 0, which is a countdown that has run out but is still in its list.
constexpr int kNoTime = -1;
constexpr int kChooseDefender = 1;

/// The first record whose `field` is `key`, or null.
template <class List, class Field, class Key>
auto* find(List& list, Field field, const Key& key) {
    const auto found = std::ranges::find(list, key, field);
    // The pointer leads into the list itself, so callers can change the record through it. It
    // holds only until the list grows or shrinks.
    return found != list.end() ? &*found : nullptr;
}

template <class Record>
Record copyOf(const Record* record) {
    // A missing record turns into a default one, so the getters that return by value need no null
    // check of their own. For a BuildingPtr the default is a null pointer.
    return record ? *record : Record{};
}

template <class Record>
Record firstOf(const std::vector<Record>& list) {
    return list.empty() ? Record{} : list.front();
}

template <class Record>
int timeOf(const Record* record, int fallback) {
    return record ? record->remainTime : fallback;
}

template <class Record>
void enqueue(std::vector<Record>& queue, const Record& order, bool atFront) {
    // Waiting orders keep the order in which they are pushed. Of two orders pushed to the front,
    // the later one comes first.
    queue.insert(atFront ? queue.begin() : queue.end(), order);
}

/// Removes every record whose `field` is `key`; false when there was none.
template <class Record, class Key>
bool eraseBy(std::vector<Record>& list, Key Record::*field, Key key) {
    return std::erase_if(list, [&](const Record& record) { return record.*field == key; }) > 0;
}

template <class Read>
void forEachRow(const Json& rows, std::size_t width, Read read) {
    for (const Json& row : rows.items()) {
        // The width must match exactly, because the readers index the columns without checking
        // that they exist.
        if (row.items().size() == width) read(row);
    }
}

int plusHours(int seconds, int hours) {
    // The sum is made in 64 bits and then clamped, as hours can exceed an int of seconds: 600000
    // hours are 2160000000 seconds, which becomes INT_MAX. A negative sum becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(seconds + std::int64_t{hours} * 3600, 0, INT_MAX));
}

}  // namespace

TimeController& TimeController::getInstence() {
    // Built on the first call and kept until the program ends, so the `this` that the tick
    // captures stays valid while the game runs.
    static TimeController instance;
    return instance;
}

TimeController::TimeController() {
    Scheduler::main().every(tick_, 1, [this] { updateTime(); });
}

void TimeController::clearAllVector() {
    buildingTimes_.clear();
    upgradingBuildings_.clear();
    research_.clear();
    props_.clear();
    creations_.clear();
    reforms_.clear();
    marches_.clear();
    gains_.clear();
}

// Buildings

void TimeController::pushBack(const TimeStruct& countdown) {
    buildingTimes_.push_back(countdown);
}

void TimeController::pushBackBuilding(BuildingPtr building) {
    // Null is refused here because forgetBuilding() and upgradingBuilding() look through every
    // pointer in the list.
    if (building) upgradingBuildings_.push_back(std::move(building));
}

int TimeController::getTime(BuildingType type, int coordinate) const {
    // Neither the type nor the coordinate is enough alone, so both are compared as one pair.
    const auto place = [](const TimeStruct& time) { return std::pair(time.buildingType, time.coordinate); };
    return timeOf(find(buildingTimes_, place, std::pair(type, coordinate)), kNoTime);
}

int TimeController::getTime(int autoID) const {
    return timeOf(find(buildingTimes_, &TimeStruct::autoID, autoID), kNoTime);
}

int TimeController::getMinBuildingTime() const {
    // The empty list needs its own answer: std::ranges::min must not be given an empty range.
    return buildingTimes_.empty() ? 0 : std::ranges::min(buildingTimes_, {}, &TimeStruct::remainTime).remainTime;
}

void TimeController::eraseBuildingTime(int autoID) {
    // The countdown and its building are separate records joined by autoID. Both go before the
    // refresh, so that the screens do not read a half-removed upgrade.
    eraseBy(buildingTimes_, &TimeStruct::autoID, autoID);
    forgetBuilding(autoID);
    refreshBuildings();
}

void TimeController::forgetBuilding(int autoID) {
    std::erase_if(upgradingBuildings_, [autoID](const auto& building) { return building->getAutoID() == autoID; });
}

BuildingPtr TimeController::upgradingBuilding(int autoID) const {
    return copyOf(find(upgradingBuildings_, &BuildingData::getAutoID, autoID));
}

// Research

void TimeController::LabPushback(const LabTimeStruct& order, bool atFront) {
    enqueue(research_, order, atFront);
}

LabTimeStruct TimeController::getLabingData() const {
    return firstOf(research_);
}

LabTimeStruct TimeController::getLabTimeStruct(ResearchType type) const {
    // Searches from the back, so among several orders of one type the one queued last is returned.
    // getLabingData() reads the front instead.
    const auto last = std::ranges::find(research_.rbegin(), research_.rend(), type, &LabTimeStruct::researchType);
    return last != research_.rend() ? *last : LabTimeStruct{};
}

bool TimeController::checkPlayerData(ResearchType type) const {
    return find(research_, &LabTimeStruct::researchType, type) != nullptr;
}

void TimeController::eraseLabStructByType(ResearchType type, std::int64_t iron, std::int64_t oil, std::int64_t crystal,
                                          std::int64_t virus, std::int64_t infect) {
    // The refund depends on a record having been removed, so cancelling the same research twice
    // pays only once. All orders of that type go together, for the one set of amounts passed in.
    if (eraseBy(research_, &LabTimeStruct::researchType, type)) {
        Hero::getInstance().addData({iron, oil, crystal, virus, infect});
    }
}

// Props

void TimeController::effPushback(const EffectTimeStrcut& order, bool atFront) {
    enqueue(props_, order, atFront);
}

EffectTimeStrcut TimeController::getEffData() const {
    return firstOf(props_);
}

int TimeController::getEffTime(int id) const {
    return timeOf(find(props_, &EffectTimeStrcut::id, id), 0);
}

void TimeController::eraseEffTimeByID(int id, int honour, std::int64_t infect) {
    // As with research, an id that is no longer queued refunds nothing. The stocks are refreshed
    // last, so that they show the refunded amounts.
    if (eraseBy(props_, &EffectTimeStrcut::id, id)) {
        Hero::getInstance().updateMaterial(kHonourBadgeCode, kHonourBadgeType, honour, true);
        Hero::getInstance().updateInfect(infect, true);
        refreshProductionStocks();
    }
}

// Monster creation

void TimeController::monsterPushback(const MonsterTimeStruct& order, bool atFront) {
    enqueue(creations_, order, atFront);
}

bool TimeController::checkMonsterIsCreating(int line) const {
    return getCreatingMonsterNumber(line) > 0;
}

int TimeController::getCreatingMonsterNumber(int line) const {
    // Counts orders, not monsters: two orders of 50 monsters each on one line give 2.
    return static_cast<int>(std::ranges::count(creations_, line, &MonsterTimeStruct::line));
}

MonsterTimeStruct TimeController::getMonsterCreatingData(int line) const {
    // Both production lines share one list, so the running order of a line is the first record
    // with that line, not the front of the list.
    return copyOf(find(creations_, &MonsterTimeStruct::line, line));
}

int TimeController::getMonsterTime(int id) const {
    return timeOf(find(creations_, &MonsterTimeStruct::id, id), 0);
}

void TimeController::eraseMonsterTimeByID(int id, std::int64_t iron, std::int64_t oil, std::int64_t crystal,
                                          std::int64_t virus) {
    if (eraseBy(creations_, &MonsterTimeStruct::id, id)) {
        Hero::getInstance().addData({iron, oil, crystal, virus});
        refreshProductionStocks();
    }
}

// Monster reform

void TimeController::monRefPushback(const MonReformTimeStruct& order, bool atFront) {
    enqueue(reforms_, order, atFront);
}

MonReformTimeStruct TimeController::getReformMonsterData() const {
    return firstOf(reforms_);
}

int TimeController::getMonsterReformTime(int id) const {
    return timeOf(find(reforms_, &MonReformTimeStruct::id, id), 0);
}

void TimeController::eraseMonRefTimeByID(int id, std::int64_t iron, std::int64_t oil, std::int64_t crystal,
                                         std::int64_t virus, int number) {
    // Copied before the erase, since the type and level are needed afterwards and a pointer into
    // the list would no longer hold.
    const MonReformTimeStruct order = copyOf(find(reforms_, &MonReformTimeStruct::id, id));
    if (!eraseBy(reforms_, &MonReformTimeStruct::id, id)) return;
    Hero::getInstance().addData({iron, oil, crystal, virus});
    // The order's level is the one being reformed to, so the monsters return one level lower: an
    // order for level 3 with `number` 20 gives back 20 of level 2. At level 1 there is no lower
    // level to return to.
    if (order.level > 1) {
        MonsterCreateData::getInstance().updatePlayerMonsterVec(order.monsterType, order.level - 1, number);
    }
    refreshProductionStocks();
}

// Marches

void TimeController::marchTimePushback(const MarchMissionTimeStruct& march) {
    marches_.push_back(march);
}

void TimeController::updateMissionTime(int missionId, int seconds, MarchState state) {
    // Time and state are replaced together. An unknown march is not added; that takes
    // marchTimePushback().
    if (auto* march = find(marches_, &MarchMissionTimeStruct::missionId, missionId)) {
        *march = {missionId, seconds, state};
    }
}

int TimeController::getMissionTime(int missionId) const {
    return timeOf(find(marches_, &MarchMissionTimeStruct::missionId, missionId), 0);
}

MarchMissionTimeStruct TimeController::getLastMission() const {
    return marches_.empty() ? MarchMissionTimeStruct{} : marches_.back();
}

void TimeController::eraseMissionTime(int missionId) {
    eraseBy(marches_, &MarchMissionTimeStruct::missionId, missionId);
}

// Boosts

void TimeController::pushBackGainTime(GainType type, int hours) {
    auto* gain = find(gains_, &GainTimeStruct::gainType, type);
    // emplace_back may move the whole list, so the pointer is taken from its result and not from
    // an earlier search.
    if (!gain) gain = &gains_.emplace_back(GainTimeStruct{.gainType = type});
    // Both times grow alike, which keeps the part already spent unchanged: with 1800 of 7200
    // seconds left, 2 more hours give 9000 of 14400, and 5400 are spent before and after.
    gain->remainTime = plusHours(gain->remainTime, hours);
    gain->totalTime = plusHours(gain->totalTime, hours);
}

int TimeController::getGainTime(GainType type) const {
    return timeOf(find(gains_, &GainTimeStruct::gainType, type), kNoTime);
}

int TimeController::getFinalGainTime(GainType type) const {
    const auto* gain = find(gains_, &GainTimeStruct::gainType, type);
    return gain ? gain->totalTime : kNoTime;
}

void TimeController::eraseGainTime(GainType type) {
    eraseBy(gains_, &GainTimeStruct::gainType, type);
}

// Incoming attacks

void TimeController::insertBeAttackData(const BeAttackInfoStruct& attack) {
    // Every kind except an attack on a resource point gets the text for the base.
    const bool onBase = attack.kind != BeAttackInfoStruct::kOnResourcePoint;
    toast(tr(onBase ? "L_bgdjd" : "L_bgdzy", {{"name", attack.attackerName}}));
    attacks_.push_back(attack);
}

void TimeController::deletePieceBeAttackData(int id) {
    // Removes just the first match, unlike eraseBy(), which removes all records with the id.
    const auto attack = std::ranges::find(attacks_, id, &BeAttackInfoStruct::id);
    if (attack != attacks_.end()) attacks_.erase(attack);
}

void TimeController::clearBeAttackData() {
    attacks_.clear();
}

int TimeController::getMinTimeInBeAttack() const {
    // An empty list gives a default record here, and the loop then has nothing to do.
    int least = firstOf(attacks_).remainTime;
    for (const auto& attack : attacks_) {
        // An attack at zero has arrived and must not hide those still on their way: times of 30, 0
        // and 12 give 12.
        if (attack.remainTime != 0) least = std::min(least, attack.remainTime);
    }
    return least;
}

// Allies' garrisons

void TimeController::insertGetUnionGarrisionData(const UnionGarrisionStruct& garrison) {
    garrisons_.push_back(garrison);
    refreshGarrisons();
}

UnionGarrisionStruct TimeController::getUnionGarrisionData(int id) const {
    return copyOf(find(garrisons_, &UnionGarrisionStruct::id, id));
}

void TimeController::deleteUnioinGarrisionData(int id) {
    eraseBy(garrisons_, &UnionGarrisionStruct::id, id);
    refreshGarrisons();
}

void TimeController::operateUnionGarrision(int id, int operate) {
    // Sets the flag on every garrison in one pass, so choosing one also releases the one chosen
    // before. With an unknown id, none stays chosen.
    for (auto& garrison : garrisons_) garrison.operateFlag = operate == kChooseDefender && garrison.id == id;
    refreshGarrisons();
}

void TimeController::updateGarrisionTime(int id) {
    if (auto* garrison = find(garrisons_, &UnionGarrisionStruct::id, id)) garrison->remainTime = 0;
    refreshGarrisonTimes();
}

void TimeController::udpateGarrisionState(int id, int state) {
    if (auto* garrison = find(garrisons_, &UnionGarrisionStruct::id, id)) garrison->state = state;
}

void TimeController::deleteGarrisionDeathArmy(int id, const std::vector<MonsterStruct>& losses) {
    auto* garrison = find(garrisons_, &UnionGarrisionStruct::id, id);
    if (!garrison) return;
    // Slots are matched by position, and the shorter list ends the loop, so surplus slots on
    // either side are ignored.
    for (std::size_t slot = 0; slot < std::min(garrison->army.size(), losses.size()); ++slot) {
        int& count = garrison->army[slot].count;
        // The loss is limited to the range from 0 to `count`: 5 monsters with a loss of 8 leave 0,
        // and a negative loss takes nothing.
        count -= std::min(count, std::max(losses[slot].count, 0));
    }
}

// The player's data

void TimeController::initCreatingMonster(const Json& rows) {
    forEachRow(rows, 8, [this](const Json& row) {
        // Decides two things: which column holds the time left, and the place in the queue. With
        // 600 in column 6 and 240 in column 7, a running order has 240 of 600 seconds left, while
        // a waiting one has its full 600.
        const bool running = row[5].asInt() == 1;
        monsterPushback({.id = row[0].asInt(),
                         .monsterType = row[1].asInt(),
                         .level = readCount(row[2]),
                         .remainTime = row[running ? 7 : 6].asInt(),
                         .number = row[3].asInt(),
                         .line = row[4].asInt(),
                         .totalTime = row[6].asInt()},
                        running);
    });
    refreshQueuePane();
}

void TimeController::initEffectTime(const Json& rows) {
    forEachRow(rows, 7, [this](const Json& row) {
        const EffectTimeStrcut order{.id = row[0].asInt(),
                                     .goodsType = row[1].asInt(),
                                     .goodsCode = row[2].asInt(),
                                     .remainTime = row[6].asInt(),
                                     .totalTime = row[5].asInt(),
                                     .number = row[3].asInt()};
        // The time left is read from column 6 for running and waiting orders alike; the state in
        // column 4 only decides the place in the queue.
        effPushback(order, row[4].asInt() == 1);
    });
    refreshOwnedCounts();
    refreshQueuePane();
}

void TimeController::initReformingMonster(const Json& rows) {
    forEachRow(rows, 7, [this](const Json& row) {
        // Same rule as for creations, one column earlier: column 6 is the time left of a running
        // order, and a waiting one starts from its total in column 5.
        const bool running = row[4].asInt() == 1;
        monRefPushback({.id = row[0].asInt(),
                        .monsterType = row[1].asInt(),
                        .level = readCount(row[2]),
                        .remainTime = row[running ? 6 : 5].asInt(),
                        .totalTime = row[5].asInt(),
                        .number = row[3].asInt()},
                       running);
    });
    refreshQueuePane();
}

void TimeController::initGainTime(const Json& rows) {
    gains_.clear();
    forEachRow(rows, 3, [this](const Json& row) {
        // The row mixes units: the time left comes in seconds, the whole length in hours. A length
        // of 8 is stored as 28800.
        gains_.push_back({GainType{row[0].asInt()}, row[1].asInt(), plusHours(0, row[2].asInt())});
    });
}

void TimeController::initBeAttackData(const Json& rows) {
    attacks_.clear();
    forEachRow(rows, 6, [this](const Json& row) {
        // Added directly and not through insertBeAttackData(), so loading the list shows no
        // warning toasts. The columns have the kind before the name, unlike the fields.
        attacks_.push_back({.id = row[0].asInt(),
                            .attackerName = row[2].asString(),
                            .kind = row[1].asInt(),
                            .position = {row[3].asFloat(), row[4].asFloat()},
                            .remainTime = row[5].asInt()});
    });
}

void TimeController::initUnionGarrisionData(const Json& rows) {
    garrisons_.clear();
    forEachRow(rows, 6, [this](const Json& row) {
        // The army is in column 4 and the defender flag in column 5, the reverse of the fields'
        // order.
        garrisons_.push_back({.id = row[0].asInt(),
                              .state = row[1].asInt(),
                              .name = row[2].asString(),
                              .remainTime = row[3].asInt(),
                              .operateFlag = row[5].asBool(),
                              .army = battleMonsterValueToVector(row[4])});
    });
}

}  // namespace game
