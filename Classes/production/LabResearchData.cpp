/*
 * Keeps the player's research records and the table rows that the laboratory lists, with the order
 * of the rows derived from the records. `initData` loads the tables; `initPlayerData` then
 * replaces the records and hands their countdowns to `TimeController`. The records are sorted by
 * state, because a completed research finds its successor simply as the record behind it.
 * `updateDataIndex` turns the positions of the records into the display order.
 */
#include "production/LabResearchData.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "production/Screens.h"
#include "production/rules/ProductionRules.h"
#include "shell/GameConfigData.h"
#include "shell/PlatformOperation.h"
#include "shell/TimeController.h"
#include "shell/rules/Count.h"

namespace game {
namespace {

// Only a running research has used up some of its time: with `needTime` 600 and `completeTime` 250
// it has 250 left of 600, while a queued one is handed over with the full 600.
void startCountdown(const LabPlayerDataStruct& record) {
    const bool running = record.state == ResearchState::Running;
    TimeController::getInstence().LabPushback(
        {record.type, running ? record.completeTime : record.needTime, record.needTime}, running);
}

void makeIdle(LabPlayerDataStruct& record) {
    record.state = ResearchState::Idle;
    record.completeTime = 0;
}

}  // namespace

LabResearchData& LabResearchData::getInstance() {
    static LabResearchData instance;
    return instance;
}

void LabResearchData::initData() {
    tables_ = ResearchTables::load(PlatformOperation::getUIPath());
}

void LabResearchData::initPlayerData(const Json& rows) {
    records_.clear();
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        records_.push_back({.type = static_cast<ResearchType>(row[0].asInt()),
                            .level = readCount(row[1]),
                            .state = static_cast<ResearchState>(row[2].asInt()),
                            .completeTime = row[4].asInt(),
                            .needTime = row[3].asInt()});
    }
    // The countdowns are handed over with the lowest `completeTime` first, so this sort has to
    // come before the loop; `sortRecords` puts the records in order of state only afterwards.
    std::ranges::stable_sort(records_, {}, &LabPlayerDataStruct::completeTime);
    for (const LabPlayerDataStruct& record : records_) {
        if (record.completeTime > 0) startCountdown(record);
    }
    sortRecords();
    refreshResearchPane();
}

LabPlayerDataStruct LabResearchData::getPlayerData(ResearchType type) const {
    const auto found = std::ranges::find(records_, type, &LabPlayerDataStruct::type);
    return found == records_.end() ? LabPlayerDataStruct{} : *found;
}

int LabResearchData::getLabTime(ResearchType type, int level) const {
    const Hero& hero = Hero::getInstance();
    return researchTime(getResData(type, level).NeedTime, hero.getBuildingValues(),
                        GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).proResSpeed);
}

void LabResearchData::getMonsterAddProperty(std::map<int, float>& atkMap, std::map<int, float>& hpMap) const {
    tables_.addMonsterBonuses(records_, atkMap, hpMap);
}

float LabResearchData::getCompletePercentInBattlePower() const {
    return monsterResearchShare(records_, Hero::getInstance().getPrestigeLevel());
}

// Only the price is taken here; the record changes through `createPlayerData`.
void LabResearchData::updateHeroData(ResearchType type, int level) const {
    Hero::getInstance().supData(getResData(type, level).cost());
}

// `level` is the level being researched, while a record holds the level already reached: an order
// for level 4 stores 3, and completion raises it to 4. The old record of the type is removed
// first, so that the type is not listed twice.
void LabResearchData::createPlayerData(ResearchType type, ResearchState state, int level, int needTime,
                                       int completeTime) {
    std::erase_if(records_, [&](const LabPlayerDataStruct& record) { return record.type == type; });
    records_.push_back({type, level - 1, state, completeTime, needTime});
    sortRecords();
}

void LabResearchData::setPlayerCreateData(ResearchType type, ResearchState state, int needTime, int completeTime) {
    const auto record = std::ranges::find(records_, type, &LabPlayerDataStruct::type);
    if (record != records_.end()) *record = {type, record->level, state, completeTime, needTime};
}

bool LabResearchData::updatePlayerDataVec(ResearchType type) {
    const auto record = std::ranges::find(records_, type, &LabPlayerDataStruct::type);
    if (record == records_.end()) return false;

    makeIdle(*record);
    record->level = saturatingAdd(record->level, 1);
    // The level is already raised here, so this is the base time of the level after the one just
    // reached. Past the last level the lookup gives 0.
    record->needTime = getResData(type, saturatingAdd(record->level, 1)).NeedTime;
    // Relies on the order made by `sortRecords`: the queued record right behind the completed one
    // is next. The completed record keeps its place in `records_`; only the display order is
    // renewed.
    if (const auto next = record + 1; next != records_.end() && next->state == ResearchState::Queued) {
        next->state = ResearchState::Running;
    }
    updateDataIndex();
    return true;
}

void LabResearchData::recoverPlayerData(ResearchType type) {
    if (const auto record = std::ranges::find(records_, type, &LabPlayerDataStruct::type); record != records_.end()) {
        makeIdle(*record);
        // At level 0 there is no progress to keep, so the type goes back to having no record. A
        // higher level survives the cancel.
        if (record->level == 0) records_.erase(record);
    }
    sortRecords();
}

void LabResearchData::sortRecords() {
    // Not by `completeTime`: each counts from the moment that it was reported, so a later order can have the lower one.
    std::ranges::stable_sort(records_, {}, &LabPlayerDataStruct::state);
    updateDataIndex();
}

void LabResearchData::moveDataToBegin(ResearchType type) {
    auto& rows = tables_.effects;
    const auto row = std::ranges::find(rows, type, &LabSortDataStruct::type);
    // The first row whose research has an idle record; rows without a record do not count. With
    // rows A (running), B (idle), C and D, moving D gives A, D, B, C. When no row qualifies this
    // is the end, and nothing moves. The next `updateDataIndex` sorts by its own key again, so the
    // move lasts only until then.
    const auto firstIdle = std::ranges::find_if(rows, [this](const LabSortDataStruct& other) {
        const LabPlayerDataStruct record = getPlayerData(other.type);
        return record.type != ResearchType::None && record.state == ResearchState::Idle;
    });
    if (row != rows.end() && firstIdle < row) std::rotate(firstIdle, row, row + 1);
}

void LabResearchData::updateDataIndex() {
    std::ranges::stable_sort(tables_.effects, {}, [this](const LabSortDataStruct& row) {
        const auto underWay = std::ranges::find_if(records_, [&](const LabPlayerDataStruct& record) {
            return record.type == row.type && record.state != ResearchState::Idle;
        });
        // Researches under way sort by their position in `records_`. All others get the end
        // position, which is higher than any index, and so follow in order of type. With three
        // records, the first two under way, the keys start with 0 and 1, and every other row's
        // with 3.
        return std::pair(underWay - records_.begin(), row.type);
    });
}

}  // namespace game
