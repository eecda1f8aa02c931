#pragma once

#include <vector>

#include "commander/rules/GeneDungeon.h"
#include "shell/Prelude.h"

namespace game {

/// The player's progress through the gene dungeon. Applies the results of fights and sweeps to the player and to the
/// gene inventory, and posts each change of the stages. Members of the wrong kind are ignored.
class GeneCopyData {
public:
    static GeneCopyData& getInstance();

    /// Loads the stages and applies rows [id, star, firstAttackFlag, attackFlag]. Does nothing once they are loaded.
    void initCopyData(const Json& progress);
    /// Forgets the stages; `resetTimes` stays.
    void clearAllData();

    /// The stages in ascending order, first opening those that the player has levelled up to since the last look.
    const std::vector<GeneCopyStruct>& copyVec();
    /// Id -1 when there is no such stage.
    GeneCopyStruct getGeneCopyData(int id);
    /// How many stages a sweep would clear, and the energy that it would take.
    int getCanAtkCopy();
    int getSweepUsePower();

    /// Applies the reply to a fight on stage `level`, but for the energy spent.
    void updateAtkJsonData(const Json& reply, int level);
    /// Applies the reply to a sweep, but for the energy spent.
    void analysisSweepData(const Json& reply);
    /// After a paid reset: every unlocked stage can be attacked, free of energy.
    void resetCopy();

    /// Paid resets used today.
    int resetTimes = 0;

private:
    GeneCopyData() = default;

    void updateJsonData(const Json& progress);
    void openUnlockedStages();
    void resetCopy(const Json& sweptIds);
    GeneCopyStruct* find(int id);

    std::vector<GeneCopyStruct> copyVec_;
    int openedForLevel_ = 0;
};

}  // namespace game
