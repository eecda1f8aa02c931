/*
 * Turns a monster's table row and its owner's bonuses into final statistics and a battle power,
 * and picks armies by that power. calculateMonsterProperty is the hub: it caps the count, looks up
 * the row, adds the bonuses and ends with battlePowerOf, which reads only finished statistics. The
 * army total and the proposed army both go through it slot by slot, so a change to the formula
 * moves both. No state is kept between calls.
 */
#include "battle/rules/BattlePower.h"

#include <algorithm>
#include <functional>

#include "base/rules/Saturate.h"

namespace game {
namespace {

// Uses find because the map is const and a lookup must not insert; a missing key gives 0.
template <class Key>
float bonusOf(const std::map<Key, float>& bonuses, Key key) {
    const auto found = bonuses.find(key);
    return found == bonuses.end() ? 0 : found->second;
}

/// The most stacks that one attack can hit.
int reachOf(AttackKind kind) {
    switch (kind) {
        case AttackKind::Row: return 2;
        case AttackKind::OnePerRow: return 3;
        case AttackKind::All: return kArmySlots;
        default: return 1;
    }
}

}  // namespace

// Adds to what is already there, so calling it twice counts the medals twice. A key that is
// missing starts from 0.
void MonsterBonuses::addMedals(float attackRate, float hpRate) {
    if (attackRate > 0) properties[MonsterPropertyType::Attack] += attackRate;
    if (hpRate > 0) properties[MonsterPropertyType::Hp] += hpRate;
}

MonsterStats calculateMonsterProperty(const MonsterStruct& stack, const Strength& strength) {
    // The outer max turns a negative count or capacity into 0. With a capacity of 200, 500
    // monsters count as 200.
    const int count = std::max(std::min(stack.count, strength.slotCapacity), 0);
    const MonsterConfigStuct& row = findMonster(strength.monsters, stack.type, stack.level);
    // A row of another type means that the table has no match. The count is kept while the power
    // stays 0.
    if (row.type != stack.type) return {.type = stack.type, .level = stack.level, .count = count};

    using enum MonsterPropertyType;
    const MonsterBonuses& bonuses = strength.bonuses;
    const auto ofType = [&](const std::map<int, float>& byType) { return bonusOf(byType, stack.type); };
    const auto ofAll = [&](MonsterPropertyType property) { return bonusOf(bonuses.properties, property); };

    // Single precision and this order of additions, as the server rounds it.
    MonsterStats stats{
        .type = stack.type,
        .level = stack.level,
        .count = count,
        .attack = static_cast<double>(row.atk),
        .Add_Atk = static_cast<float>(row.atk) * (ofType(bonuses.attackRates) + ofAll(Attack)),
        .hp = static_cast<double>(row.hp),
        .Add_Hp = static_cast<float>(row.hp) * (ofType(bonuses.hpRates) + ofAll(Hp)),
        .precision = row.precision,
        .Add_Precision = ofAll(Hit),
        .duck = row.duck,
        .Add_Duck = ofAll(Dodge),
        .crit = row.crit,
        .Add_Crit = ofAll(Crit),
        .armor = row.Armor,
        .Add_Armor = ofAll(Armor),
        .armourBreak = static_cast<float>(row.atkBreak) + ofType(bonuses.armourBreak) + ofAll(ArmorBreak),
        .defence = static_cast<float>(row.defence) + ofType(bonuses.defence) + ofAll(Defence),
        .attackKind = static_cast<AttackKind>(row.atkType),
        .buffType = static_cast<BuffType>(row.buffType),
        .buffValue = row.buffValue,
        .load = row.load,
    };
    stats.BattlePower = battlePowerOf(stats);
    return stats;
}

// Power of one monster times the count. With attack 100, hp 200, a Row attack and nothing else,
// offence is 100 * 2 * 0.125 = 25 and health 200 * 0.05 = 10, so ten monsters have 350.
int battlePowerOf(const MonsterStats& stats) {
    const double offence = (stats.Add_Atk + stats.attack) * reachOf(stats.attackKind) * 0.125;
    const double health = (stats.Add_Hp + stats.hp) * 0.05;
    const float rates = stats.precision + stats.Add_Precision + stats.duck + stats.Add_Duck + stats.crit +
                        stats.Add_Crit + stats.armor + stats.Add_Armor;
    const double skill = rates * 30.0f;
    const double plating = (stats.armourBreak + stats.defence) * 0.4;
    return truncateTo<int>((offence + health + skill + plating) * stats.count);
}

int getMonstersTotalPower(const ArmyForm& army, const Strength& strength) {
    int total = 0;
    for (const MonsterStruct& slot : army) {
        total = saturatingAdd(total, calculateMonsterProperty(slot, strength).BattlePower);
    }
    return total;
}

std::vector<monsterAtkMax> strongestArmy(std::span<const PlayerMonsterStruct> owned, const Strength& strength) {
    struct Candidate {
        const PlayerMonsterStruct* stack;
        int count;
        int power;
    };
    std::vector<Candidate> candidates;
    for (const PlayerMonsterStruct& stack : owned) {
        int left = stack.count;
        // Splits one owned stack into full slots and a remainder: 450 monsters at a capacity of
        // 200 give 200, 200 and 50. More than kArmySlots pieces of one stack could never be used.
        for (int made = 0; made < kArmySlots; ++made) {
            const MonsterStats unit = calculateMonsterProperty({stack.type, stack.level, left}, strength);
            if (unit.count == 0) break;
            candidates.push_back({&stack, unit.count, unit.BattlePower});
            left -= unit.count;
        }
    }
    // Stable, so candidates of equal power keep the order of the owned stacks.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::power);

    std::vector<monsterAtkMax> army;
    for (const auto& [stack, count, power] : candidates) {
        if (army.size() == kArmySlots) break;
        army.push_back({{stack->type, stack->level, count, 0, stack->name}, static_cast<float>(power)});
    }
    return army;
}

}  // namespace game
