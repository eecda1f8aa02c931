#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/rules/BuildingType.h"
#include "shell/rules/AwardKey.h"
#include "shell/rules/MonsterStruct.h"

/// The rows of the general config tables.
namespace game {

/// What it takes to bring a building to `level`, and what it gives there.
struct BuildUpgradeStruct {
    BuildingType type{};
    int level = 0;
    int needIron = 0;
    int needOil = 0;
    int needCrystal = 0;
    int needTime = 0;
    float propertyA = 0;  ///< output, protection or a speed bonus, by building
    float propertyB = 0;  ///< capacity
};

struct VipConfigStruct {
    int level = 0;
    int needExp = 0;
    int waitNum = 0;        ///< orders that may wait in a queue
    int buyPowerTimes = 0;  ///< energy purchases a day
    int buildSeat = 0;      ///< upgrades that may run at once
    int pvpChallenge = 0;   ///< arena challenges beyond the base allowance
    int resetGeneCopy = 0;
    int missionNum = 0;     ///< marches that may be out at once
    int unionPveTimes = 0;  ///< alliance dungeon attacks beyond the base allowance
    float proGeneSucRate = 0;
    float proMonCreSpeed = 0;
    float proMonUpgSpeed = 0;
    float proResSpeed = 0;  ///< research
    float proCapSucRate = 0;
    float proRunSpeed = 0;
    float proResourceMax = 0;  ///< storage capacity
    float proResourcePro = 0;  ///< warehouse protection
    float proPveExp = 0;
    std::string privilegeKey;
};

struct LevelUpData {
    int level = 0;
    int upgradeNeedExp = 0;  ///< to leave this level
};

struct GoodsConfig {
    int type = 0;
    int id = 0;
    bool couldUse = false;
    bool useMultiple = false;
    bool couldBuy = false;
    double propertyA = 0;
    double propertyB = 0;
    int price = 0;
    std::string name;  ///< text key
    std::string desc;  ///< text key
    std::string icon;
};

struct MedalsConfig {
    int level = 0;
    int armyNum = 0;
    float proAtk = 0;
    float proHp = 0;
    int increasePre = 0;
    int needMedals = 0;
    int needLevel = 0;
    int totalLimit = 0;
};

/// The cost of scouting.
struct CheckSpendConfig {
    int level = 0;
    int spend = 0;
};

/// The chance of raising the command level.
struct UpgradeCaptainConfig {
    int level = 0;
    float value = 0;
};

/// A day's sign-in reward.
struct RegistrationStruct {
    int day = 0;
    AwardMap award;
};

struct SevenDayConfig {
    int day = 0;
    AwardList awards;
};

/// A main-line or branch task.
struct PlanMissionConfig {
    int typeA = 0;
    int typeB = 0;
    int code = 0;
    std::string comCondition;
    AwardMap award;
    bool main = false;
    std::string limitMission;
};

/// One level of a story-map buff.
struct PveBuffConfig {
    int id = 0;
    int level = 0;
    float effect = 0;
    std::string effectDesc;     ///< text key
    std::string conditionDesc;  ///< text key; its "[Condition_A]" to "[Condition_C]" are the numbers below
    int conditionA = 0;
    int conditionB = 0;
    int conditionC = 0;
};

/// An offer of the alliance shop.
struct UnionShopStruct {
    int id = 0;
    std::string award;
    int amount = 0;
    int price = 0;  ///< in contribution
    int limit = 0;  ///< a day
    int unionLevel = 0;
    bool treasure = false;
};

/// A stage of the alliance dungeon.
struct UnionCopyStruct {
    int chapter = 0;
    int section = 0;
    std::vector<MonsterStruct> monsters;
    std::vector<std::pair<int, int>> pairs;  ///< one for each of the monsters
    int last = 0;
};

}  // namespace game
