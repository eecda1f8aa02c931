#pragma once

#include <cstdint>
#include <string>

#include "base/rules/NewbieGuideStage.h"
#include "base/rules/Progression.h"
#include "sandbox/Player.h"
#include "shell/rules/ConfigTables.h"

namespace sandbox {

/// The general config tables, read from the pack on first use.
const ConfigTables& configTables(World& world);
inline const ConfigTables& configTables(const Player& player) {
    return configTables(player.world());
}

/// The "backCode" of a name that someone else has.
inline constexpr int kNameTaken = 1;

/// Who a player is and how far they have come: `player.state<Role>()`. Experience is added by `grant`.
struct Role {
    std::string name;
    bool nameConfirmed = false;
    int sex = 1;
    std::string locale = "US";
    /// The base's tile on the world map.
    int x = 300;
    int y = 300;
    NewbieGuideStage guide = NewbieGuideStage::Prologue;

    LevelProgress hero{1, 0};
    LevelProgress vip;
    LevelProgress prestige{1, 0};
    int captainLevel = 0;
    std::int64_t totalMedals = 0;
    int todayMedals = 0;
};

int heroLevel(Player& player);
int medalRank(Player& player);
VipConfigStruct vipPrivileges(Player& player);
/// The most monsters in one slot of an army.
int slotCapacity(Player& player);

void installRole(Registry& registry);

}  // namespace sandbox
