/*
 * Loads the monster, reform, research and recipe tables from the world's pack on construction and
 * holds them as plain members.
 */
#pragma once

#include <vector>

#include "production/rules/EffectStruct.h"
#include "production/rules/MonsterConfigStuct.h"
#include "production/rules/MonsterReformStruct.h"
#include "production/rules/Research.h"
#include "sandbox/World.h"

namespace sandbox {

/// `player.table<ProductionTables>()`.
struct ProductionTables {
    // Initialisers run in the order in which the members are declared, so keep both lists in step
    // when adding a table.
    explicit ProductionTables(World& world)
        : monsters(loadMonsterTable(world.packPath(""))),
          reforms(loadReformTable(world.packPath(""))),
          research(ResearchTables::load(world.packPath(""))),
          recipes(loadRecipes(world.packPath(""))) {}

    std::vector<MonsterConfigStuct> monsters;
    std::vector<MonsterReformStruct> reforms;
    ResearchTables research;
    std::vector<EffectStruct> recipes;
};

}  // namespace sandbox
