#pragma once

#include <vector>

#include "battle/rules/Campaign.h"
#include "production/rules/PlayerMonsterStruct.h"
#include "shell/Prelude.h"
#include "shell/rules/ConfigRows.h"

namespace game {

class Reply;

/// What awaits the player in one level.
struct MapStageInfoData {
    // What a win gives.
    int exp = 0;
    int prestige = 0;
    int chapter = 0;
    int level = 0;
    /// The items that a win may drop.
    std::vector<GoodsConfig> maybeGet;
    /// The enemy, at most six slots.
    std::vector<PlayerMonsterStruct> army;
};

/// The player's progress in the story campaign: a summary of all chapters from the login, and the details of chapters
/// and levels as they are fetched. What was never fetched reads as an empty record and cannot be changed.
class MapData {
public:
    static MapData& getInstance();
    /// Forgets everything, for the next account.
    static void deleteMapData();

    /// Replaces the summary by rows of [chapter, levels passed, stars]. The details stay.
    void initBigChapterData(const Json& progress);
    const std::vector<ChapterData>& getBigChapterData() const { return summary_; }
    /// Takes a chapter's new star total, if it is a better one, and then counts `increment` more levels as passed.
    void updateBigChapterData(int chapter, int total, int increment);

    bool isSamllMpaData(int chapter) const;
    smallMapData getSamllMpaData(int chapter) const;
    void saveAllSamllMapData(smallMapData detail);
    /// The stars of the chapter's levels.
    int getSamllMapStar(int chapter) const;
    /// Keeps the level's best result. True when it is the level's first.
    bool updateSmallChapterData(int chapter, int level, int stars);
    /// Marks the box that opens at `star` stars as claimed.
    void updateReceiveAwartData(int chapter, int star);

    /// Books a won fight in the chapter's detail and in the summary. Only a first win counts as a level passed.
    void recordVictory(int chapter, int level, int stars);

    bool getIsMapStageData(int chapter, int level) const { return findStage(chapter, level) != nullptr; }
    MapStageInfoData getMapStageData(int chapter, int level) const;
    /// Keeps the reply to "getPveBattleInfo". False, keeping nothing, unless its code is negative.
    bool updataMapStageData(const Reply& reply, int chapter, int level);

    // The outcome of the last story fight.
    int getfightWin() const { return fightWin_; }
    void setfightWin(int win) { fightWin_ = win; }
    int getawardExp() const { return awardExp_; }
    void setawardExp(int exp) { awardExp_ = exp; }
    int getawardPrestige() const { return awardPrestige_; }
    void setawardPrestige(int prestige) { awardPrestige_ = prestige; }

private:
    const MapStageInfoData* findStage(int chapter, int level) const;

    std::vector<ChapterData> summary_;
    std::vector<smallMapData> chapters_;
    std::vector<MapStageInfoData> stages_;
    int fightWin_ = 0;
    int awardExp_ = 0;
    int awardPrestige_ = 0;
};

}  // namespace game
