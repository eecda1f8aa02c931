/*
 * Keeps one army per march, matched by id with the marches in MissionData. Login data or a
 * departure adds an army, battle results shrink its slots, and the return home hands what is left
 * to MonsterCreateData and removes army and march together. The defending army is stored apart and
 * is not touched by any of this.
 */
#include "world/HeroTroopsData.h"

#include <algorithm>

#include "net/MsgDispatch.h"
#include "production/MonsterCreateData.h"
#include "world/MissionData.h"

namespace game {

HeroTroopsData& HeroTroopsData::getInstance() {
    static HeroTroopsData instance;
    return instance;
}

PlayerMonsterStruct HeroTroopsData::named(const MonsterStruct& stack) {
    return {stack.type, stack.level, stack.count, 0, MonsterCreateData::getMonsterName(stack.type, stack.level)};
}

Army HeroTroopsData::initMissionTroops(const Json& value) {
    Army army;
    // Slots keep their wire order, which the loss methods rely on.
    std::ranges::transform(readArmyForm(value), army.begin(), named);
    return army;
}

Json HeroTroopsData::createMonsterFormJson(std::span<const PlayerMonsterStruct> army) {
    return armyFormJson(armyFormOf(army));
}

void HeroTroopsData::initMission(const Json& value) {
    armies_.clear();
    MissionData::getInstance().clearMissionData();
    // Anything but an array leaves no armies and no marches.
    if (!value.isArray()) return;

    for (const Json& march : value.items()) {
        addArmy(march["id"].asInt(), initMissionTroops(march["army"]));
        MissionData::getInstance().initMission(march);
    }
    post(DispatchMsgType::MarchesChanged);
}

// Returns a copy, so changing it does not affect the stored army.
std::optional<Army> HeroTroopsData::armyOf(int id) const {
    const auto army = std::ranges::find(armies_, id, &MissionTroop::id);
    return army == armies_.end() ? std::nullopt : std::optional(army->slots);
}

void HeroTroopsData::addArmy(int id, const Army& slots) {
    // The army of a lost march stays listed, and must not come home with a later march that gets its id.
    std::erase_if(armies_, [id](const MissionTroop& army) { return army.id == id; });
    armies_.push_back({slots, id});
}

void HeroTroopsData::updateTasksVec(int id, const std::array<int, kArmySlots>& remain) {
    MissionTroop* army = find(id);
    if (!army) return;
    for (int index = 0; index < kArmySlots; ++index) {
        PlayerMonsterStruct& slot = army->slots[index];
        // Clamped to between 0 and the current count. From 10 monsters, a remain of 7 books 3
        // wounded, 12 books none and -1 books all 10. Repeating the same result books nothing
        // more.
        const int survivors = std::min(std::max(remain[index], 0), slot.count);
        MonsterCreateData::getInstance().addRepairNumber(slot.type, slot.level, slot.count - survivors, 0);
        slot.count = survivors;
    }
}

void HeroTroopsData::deleteMissionDeathArmy(int id, std::span<const MonsterStruct> losses) {
    MissionTroop* army = find(id);
    if (!army) return;
    // Slots beyond a shorter list stay as they are, and extra losses are ignored.
    for (std::size_t index = 0; index < std::min(losses.size(), army->slots.size()); ++index) {
        int& count = army->slots[index].count;
        // With 5 monsters, a loss of 8 leaves 0 and a loss of -2 leaves 5.
        count -= std::min(std::max(losses[index].count, 0), count);
    }
}

void HeroTroopsData::updatePlayerMonster(int id) {
    const MissionTroop* army = find(id);
    if (!army) return;
    for (const PlayerMonsterStruct& slot : army->slots) {
        MonsterCreateData::getInstance().updatePlayerMonsterVec(slot.type, slot.level, slot.count);
    }
    MissionData::getInstance().eraseMission(id);
    // Erased last, because `army` points into this vector. With the entry gone, a second call for
    // the same id returns early and cannot add the monsters twice.
    std::erase_if(armies_, [id](const MissionTroop& other) { return other.id == id; });
}

// The pointer holds only until armies_ next changes.
MissionTroop* HeroTroopsData::find(int id) {
    const auto army = std::ranges::find(armies_, id, &MissionTroop::id);
    return army == armies_.end() ? nullptr : &*army;
}

}  // namespace game
