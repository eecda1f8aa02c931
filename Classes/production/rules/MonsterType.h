#pragma once

#include <string>

namespace game {

/// The four races. Messages, tables and picture names count through them, so records keep a monster's `type` as its
/// number, with 0 for an empty army slot.
enum class MonsterType { Zombie = 1, Vampire, Worm, Mutant };

inline constexpr int kMonsterTypeCount = 4;
inline constexpr int kMonsterLevelCount = 4;

constexpr bool isMonsterType(int type) {
    return type >= 1 && type <= kMonsterTypeCount;
}
constexpr bool isMonster(int type, int level) {
    return isMonsterType(type) && level >= 1 && level <= kMonsterLevelCount;
}

/// Text keys, such as "L_js_1" and "L_js"; empty for what is no monster.
std::string monsterNameKey(int type, int level);
std::string monsterTypeNameKey(int type);
/// The full-length picture, such as "JS1.png"; an unknown type gives no prefix.
std::string monsterPicName(int type, int level);

}  // namespace game
