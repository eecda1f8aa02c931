/*
 * Converts armies between their JSON, shown and six-slot forms, and cuts a stored army down to the
 * monsters at hand. The functions keep no state, and slots that get no data stay empty.
 */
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
        // Only an array uses up a slot, so the stacks after a skipped element move up.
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

ArmyForm limitedToOwned(ArmyForm army, std::span<const PlayerMonsterStruct> owned) {
    // When a kind is short, earlier slots in this order are served first: with 100 owned, slots 0
    // and 1 asking for 80 each get 80 and 20.
    constexpr std::array<int, kArmySlots> kFillingOrder{0, 3, 4, 1, 2, 5};
    // A copy, so that counting down leaves the caller's stacks alone.
    std::vector<PlayerMonsterStruct> left(owned.begin(), owned.end());
    for (const int index : kFillingOrder) {
        MonsterStruct& slot = army[index];
        const auto stack = std::ranges::find_if(left, [&](const auto& own) { return own.is(slot.type, slot.level); });
        slot.count = stack == left.end() ? 0 : std::max(std::min(slot.count, stack->count), 0);
        if (stack != left.end()) stack->count -= slot.count;
    }
    return army;
}

}  // namespace game
