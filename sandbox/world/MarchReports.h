#pragma once

#include <string>

#include "base/rules/ResourcesData.h"
#include "commander/rules/Genes.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/world/Atlas.h"
#include "social/rules/Mail.h"

// The reports that fights on the world map, and marches that turn back, leave behind.
namespace sandbox {

/// A report is ready. Whoever keeps the reports gives it an id, files it and tells the client.
struct ReportWritten {
    ReportType type;
    /// "Hero_<name>" or "Resource_<type>".
    std::string target;
    /// The whole document that the report viewer shows.
    Json content;
};

/// One of the two sides of a fight.
struct Party {
    /// Empty for a point's wild monsters.
    std::string name;
    int level = 0;
    Vec2 home;
    /// Those that are equipped.
    std::vector<GeneStruct> genes{};
};

Party partyOf(Player& player);
Party partyOf(const Neighbour& neighbour);

/// A fight on the map, in which `mine` is the attacker's side.
struct Clash {
    Party attacker;
    Party defender;
    Vec2 tile;
    /// `None` at a base.
    WorldResourceType resource = WorldResourceType::None;
    FightResult result;
    /// What the attacker took from the defender.
    ResourcesData plunder{};
    /// What beating wild monsters gave.
    Json award{};
};

/// The medals that killing these monsters earns.
int medalsFor(World& world, const ArmyForm& killed);

/// `type` says which side the player was on.
void reportClash(Player& player, ReportType type, const Clash& clash);

/// A march has found its resource point taken, and turned back without a fight.
void reportTurnBack(Player& player, const Site& point);

/// A side's "gene": how many it has of each quality.
Json geneCounts(const std::vector<GeneStruct>& genes);

/// The five amounts as texts, the way pushes and reports carry them.
Json amountsJson(const ResourcesData& amounts);

}  // namespace sandbox
