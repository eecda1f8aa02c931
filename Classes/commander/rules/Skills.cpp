/*
 * Maps a skill type to its text keys and to the total that its level raises. One table drives
 * both: its rows stand in type order, and each names a target and the key to use there. Types are
 * range-checked before the table is indexed.
 */
#include "commander/rules/Skills.h"

#include <array>

namespace game {
namespace {

enum class Target { Property, AttackRate, HpRate };

// `target` decides how `entry` is read, so the two must be changed together.
struct SkillKind {
    SkillTextKeys keys;
    Target target;
    int entry;  ///< The property or the monster type.
};

constexpr int code(MonsterPropertyType property) {
    return static_cast<int>(property);
}

// Row `type - 1`, so the order is part of the data: type 5 raises the attack rate of monster type
// 1, and type 9 its HP rate.
constexpr std::array<SkillKind, kSkillCount> kSkillKinds{{
    {{"L_mz", "L_zjmz", "L_zjmzms"}, Target::Property, code(MonsterPropertyType::Hit)},
    {{"L_sb", "L_zjsb", "L_zjsbms"}, Target::Property, code(MonsterPropertyType::Dodge)},
    {{"L_bj", "L_zjbj", "L_zjbjms"}, Target::Property, code(MonsterPropertyType::Crit)},
    {{"L_fy", "L_zjfy", "L_zjfyms"}, Target::Property, code(MonsterPropertyType::Armor)},
    {{"L_jsgj", "L_zjjssh", "L_yzbysh"}, Target::AttackRate, 1},
    {{"L_xxgj", "L_zjxxsh", "L_zmbysh"}, Target::AttackRate, 2},
    {{"L_rcgj", "L_zjrcsh", "L_ctbysh"}, Target::AttackRate, 3},
    {{"L_yzgj", "L_zjyzsh", "L_crbysh"}, Target::AttackRate, 4},
    {{"L_jssc", "L_zjjssm", "L_jssm"}, Target::HpRate, 1},
    {{"L_xxsc", "L_zjxxsm", "L_xxsm"}, Target::HpRate, 2},
    {{"L_rcsc", "L_zjrcsm", "L_rcsm"}, Target::HpRate, 3},
    {{"L_yzsc", "L_zjyzsm", "L_yxsm"}, Target::HpRate, 4},
}};

}  // namespace

SkillTextKeys skillTextKeys(int type) {
    return isSkillType(type) ? kSkillKinds[type - 1].keys : SkillTextKeys{};
}

void addSkillBonuses(std::span<const SkillsData> skills, std::map<int, float>& attackRates,
                     std::map<int, float>& hpRates, MonsterProperties& properties) {
    // Bonuses are added to what the totals already hold: a level 12 skill adds 0.12, and two
    // entries for one target add up.
    for (const SkillsData& skill : skills) {
        if (!isSkillType(skill.type)) continue;
        const SkillKind& kind = kSkillKinds[skill.type - 1];
        // The product in double precision and the sum in single, as the server rounds them.
        const auto bonus = static_cast<float>(skill.level * 0.01);
        switch (kind.target) {
            case Target::Property: properties[static_cast<MonsterPropertyType>(kind.entry)] += bonus; break;
            case Target::AttackRate: attackRates[kind.entry] += bonus; break;
            case Target::HpRate: hpRates[kind.entry] += bonus; break;
        }
    }
}

}  // namespace game
