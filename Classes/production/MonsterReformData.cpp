/*
 * Loads the reform table and works out time and quantity for its rows. The number of source
 * monsters comes from `MonsterCreateData`, so the player's stacks have to be loaded before the
 * counts mean anything.
 */
#include "production/MonsterReformData.h"

#include <algorithm>

#include "base/Hero.h"
#include "production/MonsterCreateData.h"
#include "production/rules/ProductionRules.h"
#include "shell/GameConfigData.h"
#include "shell/PlatformOperation.h"

namespace game {

MonsterReformData& MonsterReformData::getInstance() {
    static MonsterReformData instance;
    return instance;
}

void MonsterReformData::initMonsterRefData() {
    table_ = loadReformTable(PlatformOperation::getUIPath());
}

int MonsterReformData::getReformTime(const MonsterReformStruct& row, int count) {
    const Hero& hero = Hero::getInstance();
    return reformTime(row.needTime, count, hero.getBuildingValues(),
                      GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).proMonUpgSpeed);
}

int MonsterReformData::getMonsterRefCount(const MonsterReformStruct& row) {
    // A row carries the level that results, so a row of level 3 uses up monsters of level 2. With
    // 12 of those and resources for 20, the answer is 12, provided that `kMaxOrder` is no lower.
    const int sources = MonsterCreateData::getInstance().getMonsterNumber(row.type, row.level - 1);
    return Hero::getInstance().getHeroData().timesCovered(row.cost(), std::min(sources, kMaxOrder));
}

}  // namespace game
