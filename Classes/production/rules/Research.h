#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/rules/ResourcesData.h"

/// The laboratory's tables and the bonuses that follow from them.
namespace game {

enum class ResearchType {
    None = -1,  ///< In the records that stand for nothing found.
    IronOutput = 1,
    ZombieHp,
    ZombieAttack,
    OilOutput,
    VampireHp,
    VampireAttack,
    CrystalOutput,
    WormHp,
    WormAttack,
    VirusCulture,
    MutantHp,
    MutantAttack,
    BuildSpeed,
    Load,
    Storage,
    BattleExp,
    MarchSpeed,
};

enum class ResearchState { Idle, Running, Queued };

/// What reaching one level of a research takes.
struct LabResDataStruct {
    ResearchType type = ResearchType::None;
    int level = 0;  ///< Also the command centre level that it needs.
    std::int64_t needIron = 0;
    std::int64_t needOil = 0;
    std::int64_t needCrystal = 0;
    std::int64_t needVirus = 0;
    std::int64_t needInfect = 0;
    int PrestigeLimit = 0;
    int NeedTime = 0;  ///< Seconds, before bonuses.

    ResourcesData cost() const { return {needIron, needOil, needCrystal, needVirus, needInfect}; }
    /// Whether a player may start it. Never the row that stands for none, although that costs nothing.
    bool isWithinReach(const ResourcesData& stock, int prestigeLevel, int commandCenterLevel) const {
        return type != ResearchType::None && stock.covers(cost()) && prestigeLevel >= PrestigeLimit &&
               commandCenterLevel >= level;
    }
};

/// What a research gives.
struct LabSortDataStruct {
    ResearchType type = ResearchType::None;
    double effectValue = 0;  ///< The bonus of each level, as a fraction.
    int limitLevel = 0;      ///< The laboratory level that unlocks it.
    std::string name;        ///< Text key.
};

/// One research as the player has it.
struct LabPlayerDataStruct {
    ResearchType type = ResearchType::None;
    int level = 0;  ///< Completed.
    ResearchState state = ResearchState::Idle;
    int completeTime = 0;  ///< Seconds until it completes, as the server last said; 0 when idle.
    int needTime = 0;
};

/// Both tables. A search that finds nothing gives a row of type `None` and all zeros.
struct ResearchTables {
    std::vector<LabResDataStruct> costs;
    std::vector<LabSortDataStruct> effects;

    /// Reads them from `folder`. A cost file that does not parse leaves both empty.
    static ResearchTables load(const std::string& folder);

    LabResDataStruct cost(ResearchType type, int level) const;
    LabSortDataStruct effect(ResearchType type) const;
    /// The bonus of that many levels.
    float addition(ResearchType type, int level) const;
    /// Adds what `records` give each monster type to its entry in the two maps.
    void addMonsterBonuses(std::span<const LabPlayerDataStruct> records, std::map<int, float>& attack,
                           std::map<int, float>& hp) const;
};

/// The text key; empty for an unknown type.
std::string_view researchNameKey(ResearchType type);
/// The research that raises a resource's output; `None` for virus and infect.
ResearchType outputResearch(ResourceType resource);
/// The share of the monster researches that the prestige level allows which are done.
float monsterResearchShare(std::span<const LabPlayerDataStruct> records, int prestigeLevel);

}  // namespace game
