/*
 * Reads monster sets from dashed text or from JSON rows, strictly for a battle army and leniently
 * for a plain list.
 */
#include "shell/rules/MonsterStruct.h"

#include "shell/rules/Text.h"

namespace game {

MonsterStruct stringToMonsterSet(std::string_view text) {
    const auto numbers = stringToIntVector(text, "-");
    if (numbers.size() != 3) return {};
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<MonsterStruct> monsterValueToVector(const engine::Json& rows) {
    std::vector<MonsterStruct> sets;
    for (const auto& row : rows.items()) sets.push_back({row[0].asInt(), row[1].asInt(), row[2].asInt()});
    return sets;
}

std::vector<MonsterStruct> battleMonsterValueToVector(const engine::Json& army) {
    std::vector<MonsterStruct> sets;
    if (army.size() != kArmySlots) return sets;
    for (const auto& slot : army.items()) {
        // A slot of another shape is skipped, so later sets move up and an index in the result
        // need not be the slot's number.
        if (slot.items().size() == 3) sets.push_back({slot[0].asInt(), slot[1].asInt(), slot[2].asInt()});
    }
    return sets;
}

}  // namespace game
