/*
 * Keeps one row for each kind of monster, a kind being a type with a level, and moves counts
 * between healthy and wounded within it. Changes to a row go through `edit`, which adds a missing
 * one, while questions go through `stackOf`, which adds nothing. An army leaves by `take`; part of
 * its losses may come back by `addWounded` and turn healthy by `cure`. New players, grants and a
 * cheat fill the pool, and the login data lists it.
 */
#include "sandbox/production/Monsters.h"

#include <algorithm>
#include <utility>

#include "base/rules/Saturate.h"
#include "production/rules/ProductionRules.h"
#include "sandbox/base/Wallet.h"

namespace sandbox {
namespace {

std::vector<PlayerMonsterStruct> startingMonsters(const Player& player) {
    if (!player.isVeteran()) return {{1, 1, 15}, {2, 1, 10}};
    return {{1, 1, 600},    {2, 1, 420}, {3, 1, 380},     {4, 1, 260}, {1, 2, 450, 24}, {2, 2, 360},
            {3, 2, 300, 9}, {4, 2, 220}, {1, 3, 320, 12}, {2, 3, 300}, {3, 3, 180},     {4, 3, 160}};
}

void describeMonsters(Player& player, Json& document) {
    document.set("monsterData", Json::arrayOf(player.state<MonsterPool>().stacks(), [](const auto& stack) {
                     return Json::array({stack.type, stack.level, stack.count, stack.wounded});
                 }));
}

}  // namespace

PlayerMonsterStruct MonsterPool::stackOf(int type, int level) const {
    const auto found = std::ranges::find_if(stacks_, [&](const auto& stack) { return stack.is(type, level); });
    return found == stacks_.end() ? PlayerMonsterStruct{} : *found;
}

// The reference holds only until a row is added, since the vector may then move its rows.
PlayerMonsterStruct& MonsterPool::edit(int type, int level) {
    const auto found = std::ranges::find_if(stacks_, [&](const auto& stack) { return stack.is(type, level); });
    return found == stacks_.end() ? stacks_.emplace_back(PlayerMonsterStruct{type, level}) : *found;
}

bool MonsterPool::has(std::span<const MonsterStruct> army) const {
    return std::ranges::all_of(army, [&](const MonsterStruct& slot) {
        // Slots of one kind are summed: with 10 at home, two slots of 6 want 12 and fail. The sum
        // has 64 bits so that large counts do not overflow it.
        std::int64_t wanted = 0;
        for (const MonsterStruct& other : army) {
            if (other.type == slot.type && other.level == slot.level) wanted += other.count;
        }
        return slot.count >= 0 && wanted <= healthy(slot.type, slot.level);
    });
}

bool MonsterPool::take(std::span<const MonsterStruct> army) {
    if (!has(army)) return false;
    for (const MonsterStruct& slot : army) {
        // An empty slot is skipped, or `edit` would add a row for a kind that the player may not
        // have.
        if (slot.count > 0) edit(slot.type, slot.level).count -= slot.count;
    }
    return true;
}

void MonsterPool::give(std::span<const MonsterStruct> army) {
    for (const MonsterStruct& slot : army) give(slot);
}

void MonsterPool::give(const MonsterStruct& stack) {
    if (!isMonster(stack.type, stack.level) || stack.count <= 0) return;
    int& count = edit(stack.type, stack.level).count;
    count = saturatingAdd(count, stack.count);
}

void MonsterPool::addWounded(std::span<const MonsterStruct> losses, float bonus) {
    for (const MonsterStruct& lost : losses) {
        if (!isMonster(lost.type, lost.level) || lost.count <= 0) continue;
        int& wounded = edit(lost.type, lost.level).wounded;
        wounded = saturatingAdd(wounded, woundedOf(lost.count, bonus));
    }
}

void MonsterPool::cure(int type, int level) {
    // With 450 healthy and 24 wounded this leaves 474 and 0. The test comes first so that an
    // unknown kind gets no row.
    if (wounded(type, level) > 0) give({type, level, std::exchange(edit(type, level).wounded, 0)});
}

void MonsterPool::set(const PlayerMonsterStruct& stack) {
    // Replaces the whole row, wounded included, so the last of two for one kind wins.
    if (isMonster(stack.type, stack.level)) edit(stack.type, stack.level) = stack;
}

void installMonsters(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        for (const PlayerMonsterStruct& stack : startingMonsters(player)) player.state<MonsterPool>().set(stack);
    });
    registry.onPersonalData(describeMonsters);
    registry.onFact<Granted>([](Player& player, const Granted& granted) {
        if (granted.key.kind != AwardKey::Kind::Monster) return;
        player.state<MonsterPool>().give({granted.key.first, granted.key.second, granted.amount});
    });
    registry.cheat("monsters", [](Player& player, const Json& rows) {
        MonsterPool& pool = player.state<MonsterPool>() = {};
        for (const Json& row : rows.items()) pool.set({row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asInt()});
    });
}

}  // namespace sandbox
