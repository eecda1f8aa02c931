/*
 * Covers the rules that decide when a building place opens, what finishing at once costs, and what
 * a building counts for during its first construction. The last test ties construction to the
 * economy rules: a building of level 0 exists in the list but must add nothing to a sum.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/rules/Construction.h"
#include "base/rules/Economy.h"
#include "base/rules/Jobs.h"
#include "shell/rules/ConfigTables.h"

namespace game {
namespace {

using enum BuildingType;

TEST(Construction, FinishingCostsAGemForEachStartedMinute) {
    // The highest int checks the rounding up: adding 59 before dividing by 60 would overflow. Zero
    // and negative times cost nothing.
    for (const auto& [seconds, gems] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {60, 1}, {61, 2}, {2147483647, 35791395}}) {
        EXPECT_EQ(finishNowPrice(seconds), gems) << seconds;
    }
}

TEST(Construction, PlacesOpenWithTheCommandCentre) {
    struct Case {
        BuildingType type;
        int coordinate;
        // Empty means that no command centre level opens the place, which differs from 0, where it
        // is open from the start.
        std::optional<int> level;
    };
    for (const Case& place : std::initializer_list<Case>{{OilFactory, 5, 0},
                                                         {OilFactory, 6, 2},
                                                         {IronFactory, 30, 50},
                                                         {VirusFactory, 1, 10},
                                                         {Warehouse, 1, 11},
                                                         {Warehouse, 2, {}},
                                                         {IronFactory, 0, {}},
                                                         {IronFactory, 100, {}},
                                                         {None, 0, {}}}) {
        EXPECT_EQ(unlockLevel(place.type, place.coordinate), place.level)
            << buildingAutoID(place.type, place.coordinate);
    }
}

TEST(Construction, AFirstConstructionYieldsAndStoresNothing) {
    ConfigTables tables;
    tables.buildings = {{.type = CommandCenter, .level = 1, .propertyA = 100, .propertyB = 500},
                        {.type = Warehouse, .level = 1, .propertyA = 9000, .propertyB = 9000}};
    // Level 0 marks the first construction. The iron factory has no table row at all, so its case
    // also covers a failed lookup.
    const std::array<BuildingValue, 3> base{{{100, CommandCenter, 1}, {201, IronFactory, 0, 1}, {500, Warehouse, 0}}};

    EXPECT_EQ(hourlyOutput(tables, base, ResourceType::Iron, {}), 100);
    EXPECT_EQ(resourceCapacity(tables, base, 0, 0).getIron(), 500);
    // Warehouses protect by their next level, so without a check for level 0 this one would find
    // the row of level 1 and give 9000.
    EXPECT_EQ(warehouseProtection(tables, base, 0, 0), 0);
}

}  // namespace
}  // namespace game
