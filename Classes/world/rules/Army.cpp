#include "world/rules/Army.h"

#include <algorithm>

#include "production/rules/MonsterType.h"

namespace game {

using engine::Json;

MonsterStruct readMonsterStack(const Json& row) {
    const MonsterStruct stack{row[0].asInt(), row[1].asInt(), std::max(row[2].asInt(), 0)};
    return isMonster(stack.type, stack.level) ? stack : MonsterStruct{};
}

ArmyForm readArmyForm(const Json& rows) {
    ArmyForm army;
    int slot = 0;
    for (const Json& row : rows.items()) {
        if (row.isArray() && slot < kArmySlots) army[slot++] = readMonsterStack(row);
    }
    return army;
}

Json armyFormJson(const ArmyForm& army) {
    return Json::arrayOf(army, [](const MonsterStruct& slot) {
        return Json::array({slot.type, slot.level, slot.count});
    });
}

ArmyForm armyFormOf(std::span<const PlayerMonsterStruct> stacks) {
    ArmyForm army;
    for (std::size_t slot = 0; slot < std::min(stacks.size(), army.size()); ++slot) {
        army[slot] = {stacks[slot].type, stacks[slot].level, stacks[slot].count};
    }
    return army;
}

bool hasMonsters(const ArmyForm& army) {
    return std::ranges::any_of(
        army, [](const MonsterStruct& slot) { return isMonster(slot.type, slot.level) && slot.count > 0; });
}

}  // namespace game
