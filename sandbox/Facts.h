#pragma once

#include <cstdint>
#include <string_view>

#include "sandbox/Prelude.h"

// What one feature tells the others (`Player::emit`, `Registry::onFact`), so that tasks and events can count it. Any
// struct will do as a fact: one that few features care for belongs in its own feature's header.
namespace sandbox {

/// A request was answered with success. The sandbox emits this itself, so plain deeds need no fact of their own.
struct RequestServed {
    /// The name that it was answered under.
    std::string_view name;
    const Json& body;
    const Json& reply;

    bool is(SocketRequestType type) const { return name == commandName(type); }
    bool is(GameOperateType type) const { return name == operationName(type); }
};

struct LevelReached {
    int level;
};

struct BuildingFinished {
    int type;
    int level;
};

struct ResearchFinished {
    int type;
    int level;
};

struct PropsMade {
    int code;
    int count;
};

struct MonstersBred {
    int type;
    int level;
    int count;
};

/// `level` is the one reached.
struct MonstersUpgraded {
    int type;
    int level;
    int count;
};

struct ResourceGathered {
    int type;
    std::int64_t amount;
};

struct FightEnded {
    enum class Kind { Campaign, Arena, GeneDungeon, AllianceDungeon, ResourcePoint, Raid, Defence };
    Kind kind;
    bool won;
};

}  // namespace sandbox
