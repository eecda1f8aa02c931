#pragma once

#include <span>
#include <vector>

#include "production/rules/PlayerMonsterStruct.h"
#include "sandbox/Player.h"
#include "shell/rules/MonsterStruct.h"

namespace sandbox {

/// The monsters at home, healthy and wounded: `player.state<MonsterPool>()`. Empty slots, and stacks that name no
/// monster, are passed over. Nothing here tells the client.
class MonsterPool {
public:
    const std::vector<PlayerMonsterStruct>& stacks() const { return stacks_; }
    int healthy(int type, int level) const { return stackOf(type, level).count; }
    int wounded(int type, int level) const { return stackOf(type, level).wounded; }

    /// Whether all of an army is at home, however its slots share the kinds. Never one with a negative count, or with
    /// a count of what is no monster.
    bool has(std::span<const MonsterStruct> army) const;
    /// Takes all of it, or nothing and returns false.
    [[nodiscard]] bool take(std::span<const MonsterStruct> army);
    [[nodiscard]] bool take(const MonsterStruct& stack) { return take({&stack, 1}); }
    void give(std::span<const MonsterStruct> army);
    void give(const MonsterStruct& stack);

    /// Of monsters that were taken and then lost in a fight, keeps the share that is only wounded, as the client
    /// reckons it: stack by stack.
    void addWounded(std::span<const MonsterStruct> losses, float bonus = 0);
    void cure(int type, int level);
    void set(const PlayerMonsterStruct& stack);

private:
    PlayerMonsterStruct stackOf(int type, int level) const;
    PlayerMonsterStruct& edit(int type, int level);

    std::vector<PlayerMonsterStruct> stacks_;
};

void installMonsters(Registry& registry);

}  // namespace sandbox
