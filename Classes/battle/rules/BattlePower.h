#pragma once

#include <map>
#include <span>
#include <vector>

#include "production/rules/MonsterConfigStuct.h"
#include "production/rules/MonsterPropertyType.h"
#include "world/rules/Army.h"

/// From a monster's table row and its owner's bonuses to its final statistics and its battle power.
namespace game {

/// Which defenders a monster hits. Any other value hits none.
enum class AttackKind { None, Single, Row, OnePerRow, All };

/// What a living stack does for its whole side. Of several stacks with one kind of buff, the best counts.
enum class BuffType { None = 0, MoreDamage = 1, ExtraAttack = 2, LessDamage = 3, LessMutantDamage = 4 };

/// All that a player's research, skills, genes, buffs and medals add. A missing key is 0.
struct MonsterBonuses {
    // By monster type. The rates are fractions of the row's value.
    std::map<int, float> attackRates;
    std::map<int, float> hpRates;
    std::map<int, float> armourBreak;
    std::map<int, float> defence;
    /// For every type.
    MonsterProperties properties;

    /// A medal rank's rates; only positive ones count.
    void addMedals(float attackRate, float hpRate);
};

/// What makes a player's stacks as strong as they are. The table must outlive it.
struct Strength {
    std::span<const MonsterConfigStuct> monsters;
    MonsterBonuses bonuses;
    /// The most monsters that one slot may hold.
    int slotCapacity = 0;
};

/// A stack's final statistics. All but the count and the power are those of one monster.
struct MonsterStats {
    int type = 0;
    int level = 0;
    int count = 0;

    // The table's values, and what the owner adds to each.
    double attack = 0;
    float Add_Atk = 0;
    double hp = 0;
    float Add_Hp = 0;
    float precision = 0;
    float Add_Precision = 0;
    float duck = 0;
    float Add_Duck = 0;
    float crit = 0;
    float Add_Crit = 0;
    float armor = 0;
    float Add_Armor = 0;

    // These two include their bonuses.
    double armourBreak = 0;
    double defence = 0;

    AttackKind attackKind = AttackKind::None;
    BuffType buffType = BuffType::None;
    float buffValue = 0;
    int load = 0;
    int BattlePower = 0;
};

/// A stack counts at most `slotCapacity` monsters. One that the table lacks has no statistics and no power.
MonsterStats calculateMonsterProperty(const MonsterStruct& stack, const Strength& strength);
int battlePowerOf(const MonsterStats& stats);

/// The sum of the slots' powers.
int getMonstersTotalPower(const ArmyForm& army, const Strength& strength);

/// One slot of a proposed army.
struct monsterAtkMax {
    PlayerMonsterStruct monster;
    float power = 0;
};

/// The six strongest slots that the owned stacks can fill, or as many as there are, strongest first.
std::vector<monsterAtkMax> strongestArmy(std::span<const PlayerMonsterStruct> owned, const Strength& strength);

}  // namespace game
