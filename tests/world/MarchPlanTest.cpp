/*
 * Checks march times, gathering and army limits on plain values, then plays one raid through the
 * sandbox. The raid test listens for the report, hurries the march through its states and compares
 * the report with what the pool and the wallet hold afterwards.
 */
#include "world/rules/MarchPlan.h"

#include <gtest/gtest.h>

#include "sandbox/base/Wallet.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/world/Marches.h"
#include "tests/support/SandboxWorld.h"
#include "world/rules/March.h"

namespace game {
namespace {

// The expected seconds fit 120 plus 20 for each whole tile: {11, 11} is 1.41 tiles away and takes
// 140, {13, 14} is 5 away and takes 220 without speed-ups. A rate of 0.5 gives 220 / 1.5, rounded
// to 147; a rate of -1 must count as none.
TEST(MarchPlan, TimeFollowsTheWholeDistanceAndEverySpeedUp) {
    const struct {
        engine::Vec2 to;
        MarchSpeed speed;
        int seconds;
    } cases[] = {
        {{10, 10}, {}, 120},
        {{13, 6}, {}, 220},
        {{11, 11}, {}, 140},
        {{13, 14}, {.vipRate = 0.5f}, 147},
        {{13, 14}, {.boosted = true, .researchLevel = 4}, 100},
        {{13, 14}, {.vipRate = -1}, 220},
    };
    for (const auto& each : cases) EXPECT_EQ(marchSeconds({10, 10}, each.to, each.speed), each.seconds);
}

TEST(MarchPlan, GatheringDividesByNoZero) {
    EXPECT_EQ(gatheredSoFar(300, 400, 800), 200);
    EXPECT_EQ(gatheredSoFar(500, 400, 800), 0);
    EXPECT_EQ(gatheredSoFar(0, 0, 800), 800);
    EXPECT_EQ(gatheredSoFar(10, 400, 0), 0);
}

TEST(ArmyForm, SlotsOfOneKindShareWhatIsOwned) {
    const std::vector<PlayerMonsterStruct> owned{{1, 1, 60}, {2, 1, -5}};
    const ArmyForm stored{{{1, 1, 50}, {1, 1, 40}, {2, 1, 9}, {1, 1, 4}, {3, 3, 7}, {}}};
    // The slots of kind 1 ask for 94 of the 60 owned, so the second gives up 34 and the three add
    // up to 60 again. Slots without owned monsters, or with a negative stock, keep kind and level
    // but drop to 0.
    const ArmyForm limited{{{1, 1, 50}, {1, 1, 6}, {2, 1, 0}, {1, 1, 4}, {3, 3, 0}, {}}};
    EXPECT_EQ(limitedToOwned(stored, owned), limited);
}

TEST(SandboxMarches, ARaidBringsItsSurvivorsAndLootHomeAndLeavesAReport) {
    test::SandboxWorld game(sandbox::PlayerKind::Veteran);
    engine::Json report;
    game.registry.onFact<sandbox::ReportWritten>([&](sandbox::Player&, const auto& fact) { report = fact.content; });
    auto& marches = game.player.state<sandbox::Marches>();
    const auto& pool = game.player.state<sandbox::MonsterPool>();
    const ResourcesData& stock = game.player.state<sandbox::Wallet>().resources;
    // Both numbers are copied before the attack, because pool and stock are references that show
    // the later state.
    const int atHome = pool.healthy(1, 3);
    const std::int64_t iron = stock.getIron();

    const ArmyForm army{{{1, 3, 140}, {1, 3, 140}}};
    const int id =
        marches.attack({{"targetX", 302}, {"targetY", 301}, {"mineMonster", armyFormJson(army)}})["id"].asInt();
    // The army has not arrived yet, so asking to hurry its return is refused and must leave the
    // march able to go on.
    EXPECT_TRUE(marches.hurry(id, MarchState::Returning).has("backCode"));
    marches.hurry(id, MarchState::Marching);
    marches.hurry(id, MarchState::Returning);

    const ArmyForm lost = readArmyForm(report["attack"]["loseArmy"]);
    EXPECT_TRUE(marches.all().empty());
    EXPECT_GT(lost[0].count + lost[1].count, 0);
    EXPECT_EQ(pool.healthy(1, 3), atHome - lost[0].count - lost[1].count);
    EXPECT_GT(stock.getIron(), iron);
    EXPECT_EQ(stock.getIron() - iron, report["robResource"]["iron"].asInt64());
}

}  // namespace
}  // namespace game
