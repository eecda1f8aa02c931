#include <benchmark/benchmark.h>

#include "battle/rules/BattleReplay.h"
#include "tests/support/Battles.h"

namespace game {
namespace {

/// The longest fight: 40 rounds in which twelve stacks each hit six, from its document. Budget: 1 ms.
void resolveFortyRounds(benchmark::State& state) {
    const BattleSide side = test::sideWith({0, 1, 2, 3, 4, 5}, test::sturdyUnit(AttackKind::All));
    const engine::Json document = test::uneventful({side, side}).toJson();
    for ([[maybe_unused]] auto _ : state) {
        BattleReplay replay(BattleProcessData::read(document).value());
        int actions = 0;
        while (replay.next()) ++actions;
        if (actions != 2 * kArmySlots * kMaxBattleRounds) state.SkipWithError("the fight ended early");
    }
}
BENCHMARK(resolveFortyRounds)->Unit(benchmark::kMillisecond);

/// From six full slots of each of the sixteen monsters. Budget: 1 ms.
void chooseStrongestArmy(benchmark::State& state) {
    const auto table = test::monsterTable();
    std::vector<PlayerMonsterStruct> owned;
    for (const auto& row : table) owned.push_back({row.type, row.level, 5000});
    Strength strength{table, {}, 300};
    for (int type = 1; type <= kMonsterTypeCount; ++type) strength.bonuses.attackRates[type] = 0.2f;

    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(strongestArmy(owned, strength));
}
BENCHMARK(chooseStrongestArmy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
