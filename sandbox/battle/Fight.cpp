/*
 * Plays a fight between two armies to its end and works out the winner, casualties, stars and a
 * record for replay. Stats are computed once per army; Battle then picks the turns while the dice
 * here decide the outcome of every strike. Dodge, precision, crit and armour are read from those
 * stats, as they are not copied into the battle's units. All chance comes from one Random made
 * from the seed, so a change to the number or order of rolls changes the fight that a seed gives.
 */
#include "sandbox/battle/Fight.h"

#include <algorithm>
#include <limits>

namespace sandbox {
namespace {

constexpr double kBaseMissChance = 0.05;
constexpr double kBaseCriticalChance = 0.08;
constexpr double kHighestChance = 0.5;

using ArmyStats = std::array<MonsterStats, kArmySlots>;

ArmyStats statsOf(const Combatant& combatant) {
    // The copy lifts the slot capacity so that it cannot limit a stack; the caller's strength
    // stays as it was.
    Strength uncapped = combatant.strength;
    uncapped.slotCapacity = std::numeric_limits<int>::max();
    ArmyStats stats;
    std::ranges::transform(combatant.army, stats.begin(),
                           [&](const MonsterStruct& slot) { return calculateMonsterProperty(slot, uncapped); });
    return stats;
}

BattleUnit unitOf(const MonsterStats& stats) {
    // An empty or lifeless slot becomes a default unit, which keeps the slot numbers of army,
    // stats and units in step.
    if (stats.count == 0 || stats.hp <= 0) return {};
    return {
        .type = stats.type,
        .level = stats.level,
        .count = stats.count,
        .attack = stats.attack + stats.Add_Atk,
        .hp = stats.hp + stats.Add_Hp,
        .armourBreak = stats.armourBreak,
        .defence = stats.defence,
        .buffType = stats.buffType,
        .buffValue = stats.buffValue,
        .attackKind = stats.attackKind,
    };
}

BattleSide sideOf(const ArmyStats& stats, float damageFactor) {
    BattleSide side{.damageFactor = damageFactor};
    std::ranges::transform(stats, side.units.begin(), unitOf);
    return side;
}

/// Dodge works against hit, and armour against crit.
HitOutcome rollOutcome(Random& dice, const MonsterStats& attacker, const MonsterStats& target) {
    // With 0.3 of dodge in all against 0.1 of precision, the chance is 0.05 + 0.3 - 0.1 = 0.25.
    const double miss = kBaseMissChance + target.duck + target.Add_Duck - attacker.precision - attacker.Add_Precision;
    const double critical = kBaseCriticalChance + attacker.crit + attacker.Add_Crit - target.armor - target.Add_Armor;
    if (dice.chance(std::min(miss, kHighestChance))) return HitOutcome::Miss;
    // Only a strike that hits rolls for a critical, so with both chances at their cap of 0.5 a
    // quarter of the strikes are critical.
    return dice.chance(std::min(critical, kHighestChance)) ? HitOutcome::Critical : HitOutcome::Normal;
}

RecordedAction rollAction(Random& dice, const BattleTurn& turn, const ArmyStats& attackers,
                          const ArmyStats& defenders) {
    const MonsterStats& attacker = attackers[turn.attacker];
    RecordedAction action;
    for (const int target : turn.targets) action.outcomes.push_back(rollOutcome(dice, attacker, defenders[target]));
    // A repeated turn cannot earn another one, so extra attacks do not chain.
    if (!turn.isRepeat && attacker.buffType == BuffType::ExtraAttack && dice.chance(attacker.buffValue)) {
        action.state = AtkState::ActsAgain;
    }
    return action;
}

Casualties casualtiesOf(const ArmyForm& army, const BattleSide& before, const BattleSide& after) {
    Casualties casualties{army, army};
    for (int slot = 0; slot < kArmySlots; ++slot) {
        casualties.lost[slot].count = before.units[slot].count - after.units[slot].count;
        casualties.survivors[slot].count -= casualties.lost[slot].count;
    }
    return casualties;
}

std::int64_t headCount(const ArmyForm& army) {
    std::int64_t total = 0;
    for (const MonsterStruct& slot : army) total += slot.count;
    return total;
}

int starsFor(const Casualties& casualties) {
    const std::int64_t lost = headCount(casualties.lost);
    const std::int64_t all = lost + headCount(casualties.survivors);
    // Multiplying avoids fractions: of 100 monsters, 20 lost still give three stars, 50 give two
    // and 51 give one.
    if (lost * 5 <= all) return 3;
    return lost * 2 <= all ? 2 : 1;
}

}  // namespace

Json Casualties::remainJson() const {
    return Json::arrayOf(survivors, [](const MonsterStruct& slot) { return Json(slot.count); });
}

FightResult fight(const Combatant& mine, const Combatant& enemy, std::uint64_t seed, const FightOptions& options) {
    const ArmyStats ownStats = statsOf(mine);
    const ArmyStats enemyStats = statsOf(enemy);
    // Each side's protection comes off the other's damage factor, so 0.2 against a protection of
    // 0.3 leaves -0.1.
    const BattleSetup setup{sideOf(ownStats, mine.damageFactor - enemy.protection),
                            sideOf(enemyStats, enemy.damageFactor - mine.protection), options.startForce,
                            options.useGoodsA};

    FightResult result{.document = {setup}};
    Random dice(seed);
    Battle battle(setup);
    battle.checkUseGoodsA();
    while (const auto turn = battle.nextTurn()) {
        const bool own = turn->side == AttackForceEnum::Own;
        RecordedAction action = rollAction(dice, *turn, own ? ownStats : enemyStats, own ? enemyStats : ownStats);
        battle.attackProcess(*turn, action.outcomes, action.state == AtkState::ActsAgain);
        // Opens a list when a round begins and changes nothing within it, so back() is the current
        // round. This needs rounds that count from 1 and never go back.
        result.document.record.resize(turn->round);
        result.document.record.back().push_back(std::move(action));
    }

    result.won = battle.checkGameOver() == AttackForceEnum::Own;
    result.document.winForce = result.won ? AttackForceEnum::Own : AttackForceEnum::Enemy;
    // The setup is const, so it still holds the counts from before the first strike.
    result.mine = casualtiesOf(mine.army, setup.mine, battle.side(AttackForceEnum::Own));
    result.enemy = casualtiesOf(enemy.army, setup.enemy, battle.side(AttackForceEnum::Enemy));
    result.stars = result.won ? starsFor(result.mine) : 0;
    return result;
}

}  // namespace sandbox
