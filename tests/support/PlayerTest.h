/*
 * Starts each test with an empty player and freshly loaded production and gene tables. These
 * models are singletons that outlive a test, so the player is forgotten both before the tables are
 * loaded and when the test ends. The members are shortcuts to the shared objects, not copies.
 */
#pragma once

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "events/ActivityData.h"
#include "production/EffectMakeData.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "production/MonsterReformData.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "tasks/TasksData.h"
#include "tests/support/ModelTest.h"

namespace game::test {

/// An empty player, with the sample pack's tables in the production and gene models.
class PlayerTest : public ModelTest {
protected:
    PlayerTest() {
        // The reset comes first, because it also clears models that are filled just below.
        forgetPlayer();
        monsters.initMonsterData();
        lab.initData();
        MonsterReformData::getInstance().initMonsterRefData();
        EffectMakeData::getInstance().initData();
        GeneData::getInstance().initGeneConfigData();
    }
    ~PlayerTest() override { forgetPlayer(); }

    Hero& hero = Hero::getInstance();
    MonsterCreateData& monsters = MonsterCreateData::getInstance();
    LabResearchData& lab = LabResearchData::getInstance();
    TasksData& tasks = TasksData::getInstance();
    TimeController& timers = TimeController::getInstence();
    ConfigTables& tables = GameConfigData::getInstance();

private:
    void forgetPlayer() {
        hero.initPersonalData({});
        // Overwrites the shared object in place, so the `hero` reference stays valid.
        hero = {};
        CommandCenterData::getInstance().setLevel(0);
        timers.setPowerTime(0);
        MonsterCreateData::destroyInstance();
        LabResearchData::destroyInstance();
        TasksData::destroyInstance();
        ActivityData::destroyInstance();
        GeneData::getInstance().clearAllData();
        // Called only to throw away messages that the reset may have caused, which a test would
        // otherwise find in its own first `posted()`.
        posted();
    }
};

}  // namespace game::test
