/*
 * Maps a monster's type number to its race's text key and picture prefix, and builds names from
 * them.
 */
#include "production/rules/MonsterType.h"

#include <fmt/format.h>

#include <string_view>

namespace game {
namespace {

struct Race {
    std::string_view nameKey;
    std::string_view picturePrefix;
};

Race raceOf(int type) {
    switch (static_cast<MonsterType>(type)) {
        case MonsterType::Zombie: return {"L_js", "JS"};
        case MonsterType::Vampire: return {"L_xx", "XX"};
        case MonsterType::Worm: return {"L_rc", "RC"};
        case MonsterType::Mutant: return {"L_yz", "YZ"};
    }
    // Reached by 0, the empty army slot, and by unknown numbers; both views are then empty.
    return {};
}

}  // namespace

std::string monsterNameKey(int type, int level) {
    return isMonster(type, level) ? fmt::format("{}_{}", raceOf(type).nameKey, level) : std::string();
}

std::string monsterTypeNameKey(int type) {
    return std::string(raceOf(type).nameKey);
}

std::string monsterPicName(int type, int level) {
    // Unlike the name key this checks nothing: type 0 at level 2 gives "2.png".
    return fmt::format("{}{}.png", raceOf(type).picturePrefix, level);
}

}  // namespace game
