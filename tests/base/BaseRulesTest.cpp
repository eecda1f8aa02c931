/*
 * Runs the rules for levels, army size, building costs, storage and output against a small set of
 * hand-made tables. The figures in those tables are chosen so that a wrong column, a wrong
 * rounding or a bonus applied twice changes the expected number. A test passes the tables and a
 * list of buildings to a rule and compares the result, so changing a table row means working out
 * the sums below again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/rules/Economy.h"
#include "base/rules/Progression.h"
#include "shell/rules/ConfigTables.h"

namespace game {
namespace {

using enum BuildingType;

ConfigTables smallTables() {
    ConfigTables tables;
    // After type and level come three costs, the upgrade seconds, the output and the storage. The
    // 500.9 is there to show where a fraction is dropped.
    tables.buildings = {{CommandCenter, 1, 10, 20, 30, 3600, 100, 1000},
                        {IronFactory, 1, 0, 0, 0, 0, 240, 500.9f},
                        {VirusFactory, 1, 0, 0, 0, 0, 60, 70},
                        {SourceOfInfection, 1, 0, 0, 0, 0, 40, 30},
                        {Warehouse, 1, 0, 0, 0, 0, 200, 0},
                        {Warehouse, 2, 0, 0, 0, 0, 600, 0}};
    for (int level = 0; level <= kMaxVipLevel; ++level) tables.vipLevels.push_back({level, 100 * level});
    // The two bonuses of VIP level 2 differ on purpose, so a rule that reads the wrong one gives a
    // different sum.
    tables.vipLevels[2].proResourceMax = 0.25f;
    tables.vipLevels[2].proResourcePro = 0.5f;
    for (int level = 1; level <= kMaxHeroLevel; ++level) tables.playerLevels.push_back({level, 10 * level});
    tables.medals = {{.level = 1, .armyNum = 2, .needMedals = 10, .needLevel = 1},
                     {.level = 2, .armyNum = 5, .needMedals = 100, .needLevel = 5},
                     {.level = 3, .armyNum = 9, .needMedals = 2'000'000, .needLevel = 5},
                     {.level = 4, .armyNum = 14, .needMedals = 2'000'000, .needLevel = 5}};
    return tables;
}

std::vector<BuildingValue> baseOf(std::initializer_list<std::pair<BuildingType, int>> others) {
    // The list starts with a command centre of level 1, so even baseOf({}) has its output of 100
    // and its storage of 1000.
    std::vector<BuildingValue> buildings{{.buildingType = CommandCenter, .level = 1}};
    for (const auto& [type, level] : others) buildings.push_back({.buildingType = type, .level = level});
    return buildings;
}

TEST(Progression, ExperiencePaysForLevels) {
    const ConfigTables tables = smallTables();
    using P = LevelProgress;
    EXPECT_EQ(raiseHeroLevel(tables, {1, 9}), (P{1, 9}));
    // Levels are paid for out of the experience: 10 + 20 + 30 = 60 leads from level 1 to 4 and
    // leaves 5. At level 50 the rise ends and the rest is kept.
    EXPECT_EQ(raiseHeroLevel(tables, {1, 65}), (P{4, 5}));
    EXPECT_EQ(raiseHeroLevel(tables, {49, 9000}), (P{50, 8510}));

    // VIP experience is a running total that is compared, not spent: 199 gives level 1 and stays
    // 199.
    EXPECT_EQ(raiseVipLevel(tables, {0, 199}), (P{1, 199}));
    EXPECT_EQ(raiseVipLevel(tables, {0, 200}), (P{2, 200}));
    EXPECT_EQ(raiseVipLevel(tables, {9, 99'999}), (P{10, 99'999}));

    EXPECT_EQ(raisePrestigeLevel({1, 250}), (P{2, 150}));
    EXPECT_EQ(raisePrestigeLevel({0, 0}), (P{1, 0}));
    // A level below 1 counts as 1 before any experience is spent, so even the lowest int gives a
    // plain result.
    EXPECT_EQ(raisePrestigeLevel({std::numeric_limits<int>::min(), 50}), (P{1, 50}));
}

TEST(Progression, ArmySize) {
    for (const auto& [level, size] :
         {std::pair{1, 5}, {2, 6}, {4, 8}, {5, 10}, {9, 18}, {10, 21}, {20, 58}, {50, 289}}) {
        EXPECT_EQ(armySizeOfHeroLevel(level), size) << level;
    }
    // The captain's rows fit bands of ten levels: 2 a level up to 10, then 3 up to 20 (20 + 30 =
    // 50). Level 50 adds 6 and level 51 adds 7.
    for (const auto& [level, size] :
         {std::pair{0, 0}, {1, 2}, {10, 20}, {11, 23}, {20, 50}, {49, 194}, {50, 200}, {51, 207}, {60, 270}}) {
        EXPECT_EQ(armySizeOfCaptainLevel(level), size) << level;
    }
    EXPECT_EQ(armySize(smallTables(), 10, 11, 2), 21 + 23 + 5);
    // Medal rank 0 has no row in the table and adds nothing, where rank 2 adds 5.
    EXPECT_EQ(armySize(smallTables(), 10, 11, 0), 21 + 23);
}

TEST(Progression, MedalRank) {
    const struct {
        int stored;
        std::int64_t medals;
        int heroLevel, rank;
    } cases[]{{0, 9, 9, 0}, {0, 500, 4, 1}, {0, 500, 5, 2}, {0, 5'000'000'000, 9, 3}, {4, 0, 1, 4}};
    for (const auto& c : cases) EXPECT_EQ(medalsLevel(smallTables(), c.stored, c.medals, c.heroLevel), c.rank);
}

TEST(Economy, UpgradeTimeIsShortenedAndRoundedUp) {
    const struct {
        float research, event;
        int seconds;
    } cases[]{{0, 0, 3600}, {0.1f, 0.2f, 2770}, {0.5f, 0, 2400}, {0, -1, 3600}};
    for (const auto& c : cases) {
        const ResourcesData cost = upgradeCost(smallTables(), CommandCenter, 1, c.research, c.event);
        EXPECT_EQ(cost.getUpdateNextTime(), c.seconds);
        EXPECT_EQ(cost * 1, ResourcesData(10, 20, 30));
    }
}

TEST(Economy, EachFactoryStoresItsOwnResourceAndWarehousesAll) {
    const ConfigTables tables = smallTables();
    // 1000 * (1 + 0.25 + 0.25) = 1500: the given bonus and the VIP bonus are added together, not
    // multiplied.
    EXPECT_EQ(resourceCapacity(tables, baseOf({}), 0.25f, 2), ResourcesData(1500, 1500, 1500, 1500, 1500));
    const auto buildings = baseOf({{IronFactory, 1},
                                   {IronFactory, 1},
                                   {VirusFactory, 1},
                                   {SourceOfInfection, 1},
                                   {Warehouse, 1},
                                   {Warehouse, 2}});
    // Iron gets 1000 + 500 + 500 + 800. Each factory's 500.9 loses its fraction before the sum;
    // otherwise the total would be 2801.
    EXPECT_EQ(resourceCapacity(tables, buildings, 0, 0), ResourcesData(2800, 1800, 1800, 1870, 1830));
}

TEST(Economy, WarehousesProtectByTheirNextLevel) {
    const ConfigTables tables = smallTables();
    EXPECT_EQ(warehouseProtection(tables, baseOf({}), 0.25f, 2), 0);
    // The level 1 warehouse counts with the 600 of level 2. Level 2 has no next row and keeps its
    // own 600, so 1200 * (1 + 0.25 + 0.5) = 2100.
    EXPECT_EQ(warehouseProtection(tables, baseOf({{Warehouse, 1}, {Warehouse, 2}}), 0.25f, 2), 2100);
}

TEST(Economy, OutputIncludesTheCommandCentre) {
    const auto buildings = baseOf({{IronFactory, 1}, {IronFactory, 1}, {VirusFactory, 1}});
    // (100 + 240 + 240) * 1.875 = 1087.5, and the fraction is dropped.
    EXPECT_EQ(hourlyOutput(smallTables(), buildings, ResourceType::Iron, {0.25f, 0.125f, 0.5f}), 1087);
    EXPECT_EQ(hourlyOutput(smallTables(), buildings, ResourceType::Oil, {}), 100);
    EXPECT_EQ(hourlyOutput(smallTables(), buildings, ResourceType::Virus, {}), 160);
}

TEST(Resources, CountsDoNotWrapOrDivideByZero) {
    const ResourcesData cost(1, 2, 0);
    // The scarcest resource decides: 5 / 1 = 5 and 7 / 2 = 3, so 3. A cost of 0 is passed over,
    // even where the holding is -1.
    EXPECT_EQ(ResourcesData(5, 7, -1).timesCovered(cost, 100), 3);
    EXPECT_EQ(ResourcesData(-5, 7, 0).timesCovered(cost, 100), 0);
    // 2^32 would become 0 in 32 bits; here it is counted in full and then held to the limit of
    // 100.
    EXPECT_EQ(ResourcesData(1LL << 32, 1LL << 33, 0).timesCovered(cost, 100), 100);
    EXPECT_EQ((ResourcesData(2'000'000'000, 0, 0) * 100).getIron(), 200'000'000'000);
}

}  // namespace
}  // namespace game
