/*
 * Holds one account's campaign progress in three lists that fill at different times: the summary
 * of chapters, the details of single chapters, and the levels' rewards and enemies. Searches run
 * from the front by chapter, or by chapter and level, and a miss hands out a default record by
 * value. A won fight enters through `recordVictory`, which changes the chapter's detail first,
 * because the summary's new star total is added up from that detail.
 */
#include "battle/MapData.h"

#include <algorithm>
#include <utility>

#include "base/rules/Saturate.h"
#include "net/Reply.h"
#include "shell/GameConfigData.h"
#include "world/HeroTroopsData.h"
#include "world/rules/Army.h"

namespace game {

MapData& MapData::getInstance() {
    static MapData instance;
    return instance;
}

void MapData::deleteMapData() {
    // Assigns an empty object to the one instance, so references from `getInstance` stay valid.
    // The outcome of the last fight is reset too.
    getInstance() = {};
}

void MapData::initBigChapterData(const Json& progress) {
    summary_.clear();
    for (const Json& row : progress.items()) {
        // The row's order differs from the struct's: [3, 5, 14] becomes chapter 3 with 14 stars
        // and 5 levels passed.
        summary_.push_back({.id = row[0].asInt(), .stars = row[2].asInt(), .levelsPassed = row[1].asInt()});
    }
}

void MapData::updateBigChapterData(int chapter, int total, int increment) {
    const auto row = std::ranges::find(summary_, chapter, &ChapterData::id);
    if (row == summary_.end()) {
        summary_.push_back({chapter, total, increment});
    } else if (row->stars < total) {
        row->stars = total;
        row->levelsPassed = saturatingAdd(row->levelsPassed, increment);
    }
}

bool MapData::isSamllMpaData(int chapter) const {
    return std::ranges::find(chapters_, chapter, &smallMapData::chapter) != chapters_.end();
}

smallMapData MapData::getSamllMpaData(int chapter) const {
    const auto detail = std::ranges::find(chapters_, chapter, &smallMapData::chapter);
    return detail == chapters_.end() ? smallMapData() : *detail;
}

void MapData::saveAllSamllMapData(smallMapData detail) {
    chapters_.push_back(std::move(detail));
}

int MapData::getSamllMapStar(int chapter) const {
    int total = 0;
    for (const ChapterData& level : getSamllMpaData(chapter).levels) total = saturatingAdd(total, level.stars);
    return total;
}

bool MapData::updateSmallChapterData(int chapter, int level, int stars) {
    const auto detail = std::ranges::find(chapters_, chapter, &smallMapData::chapter);
    // A chapter without details reports no first win, so `recordVictory` passes an increment of 0.
    if (detail == chapters_.end()) return false;

    const auto row = std::ranges::find(detail->levels, level, &ChapterData::id);
    if (row != detail->levels.end()) {
        // A replay can only improve the result: 2 stars followed by 3 gives 3, and a later 1
        // leaves it at 3.
        row->stars = std::max(row->stars, stars);
        return false;
    }
    detail->levels.push_back({level, stars});
    return true;
}

void MapData::updateReceiveAwartData(int chapter, int star) {
    const auto detail = std::ranges::find(chapters_, chapter, &smallMapData::chapter);
    if (detail != chapters_.end()) detail->received.push_back(star);
}

void MapData::recordVictory(int chapter, int level, int stars) {
    // This must run before the stars are summed. With levels at 3 and 2 stars, a first win of 3 on
    // a third level passes on a total of 8 and increment 1; replaying the second level for 3 then
    // passes on 9 and 0.
    const bool firstWin = updateSmallChapterData(chapter, level, stars);
    updateBigChapterData(chapter, getSamllMapStar(chapter), firstWin ? 1 : 0);
}

MapStageInfoData MapData::getMapStageData(int chapter, int level) const {
    const MapStageInfoData* stage = findStage(chapter, level);
    return stage ? *stage : MapStageInfoData();
}

bool MapData::updataMapStageData(const Reply& reply, int chapter, int level) {
    if (reply.code() >= 0) return false;

    MapStageInfoData stage{
        .exp = reply["award"]["Exp"].asInt(),
        .prestige = reply["award"]["Prestige"].asInt(),
        .chapter = chapter,
        .level = level,
    };
    // Slots beyond `kArmySlots` are dropped, and a shorter army yields fewer entries.
    for (int slot = 0; slot < std::min(reply["army"].size(), kArmySlots); ++slot) {
        stage.army.push_back(HeroTroopsData::named(readMonsterStack(reply["army"][slot])));
    }
    for (const Json& key : reply["maybeGet"].items()) {
        // Keys that do not yield numbers after "Goods_" are skipped, so the list can be shorter
        // than the reply's.
        if (const auto goods = numbersAfter("Goods_", key.asString())) {
            stage.maybeGet.push_back(GameConfigData::getInstance().getFixedGoodData((*goods)[0], (*goods)[1]));
        }
    }
    stages_.push_back(std::move(stage));
    return true;
}

// The pointer leads into `stages_`, so it holds only until a stage is added or the data is reset.
// `getMapStageData` therefore returns a copy.
const MapStageInfoData* MapData::findStage(int chapter, int level) const {
    const auto stage = std::ranges::find_if(
        stages_, [&](const MapStageInfoData& other) { return other.chapter == chapter && other.level == level; });
    return stage == stages_.end() ? nullptr : &*stage;
}

}  // namespace game
