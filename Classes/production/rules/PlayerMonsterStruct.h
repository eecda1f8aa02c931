#pragma once

#include <string>

namespace game {

/// A stack of one kind of monster: owned, in an army slot, or waiting for a cure. The default is an empty slot.
struct PlayerMonsterStruct {
    int type = 0;
    int level = 0;
    int count = 0;  ///< The healthy ones.
    int wounded = 0;
    std::string name{};  ///< In the player's language.

    bool is(int otherType, int otherLevel) const { return type == otherType && level == otherLevel; }
    bool operator==(const PlayerMonsterStruct&) const = default;
};

}  // namespace game
