#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/rules/BuildingType.h"
#include "engine/core/Geometry.h"
#include "shell/rules/MonsterStruct.h"

/// The records of everything that counts down. Times are whole seconds.
namespace game {

enum class ResearchType;

/// The id of the record that a query gives when it finds none.
inline constexpr int kNoCountdown = -1;
inline constexpr int kProductionLines = 2;

enum class ProductionQueueKind { Prop = 1, MonsterCreation = 2, MonsterReform = 3 };

enum class MarchState { None, Marching, Staying, Returning };

enum class GainType {
    Shield = 1,
    Damage = 2,
    DamageTaken = 3,
    MarchSpeed = 4,
    IronOutput = 5,
    OilOutput = 6,
    CrystalOutput = 7,
    VirusOutput = 8,
    InfectOutput = 9,
};

/// A building's construction or upgrade.
struct TimeStruct {
    int remainTime = 0;
    BuildingType buildingType{};
    int coordinate = 0;
    int autoID = 0;
};

struct LabTimeStruct {
    ResearchType researchType{kNoCountdown};
    int remainTime = 0;
    int totalTime = 0;
};

/// An order for props.
struct EffectTimeStrcut {
    int id = kNoCountdown;
    int goodsType = 0;
    int goodsCode = 0;
    int remainTime = 0;
    int totalTime = 0;
    int number = 0;
};

/// An order for new monsters on production line 0 or 1.
struct MonsterTimeStruct {
    int id = kNoCountdown;
    int monsterType = 0;
    int level = 0;
    int remainTime = 0;
    int number = 0;
    int line = 0;
    int totalTime = 0;
};

/// An order that raises monsters to `level`.
struct MonReformTimeStruct {
    int id = kNoCountdown;
    int monsterType = 0;
    int level = 0;
    int remainTime = 0;
    int totalTime = 0;
    int number = 0;
};

struct MarchMissionTimeStruct {
    int missionId = kNoCountdown;
    int remainTime = 0;
    MarchState state{};
};

/// A timed boost.
struct GainTimeStruct {
    GainType gainType{};
    int remainTime = 0;
    int totalTime = 0;
};

/// A hostile march coming at the player.
struct BeAttackInfoStruct {
    /// The `kind` of a march on a resource point that the player holds; any other aims at the base.
    static constexpr int kOnResourcePoint = 1;

    int id = kNoCountdown;
    std::string attackerName;
    int kind = 0;
    engine::Vec2 position;  ///< the tile that it comes from
    int remainTime = 0;
};

/// An ally's troops, sent to guard the player's base.
struct UnionGarrisionStruct {
    enum State : int { OnTheWay = 1, Standing = 2 };

    int id = kNoCountdown;
    int state = 0;
    std::string name;
    int remainTime = 0;
    bool operateFlag = false;  ///< chosen to defend the base
    std::vector<MonsterStruct> army;
};

/// Takes up to `seconds` from a countdown, never below zero, and returns the seconds that it did not need.
template <class Countdown>
int spendTime(Countdown& countdown, int seconds) {
    const int left = std::max(countdown.remainTime, 0);
    const int spent = std::min(left, seconds);
    countdown.remainTime = left - spent;
    return seconds - spent;
}

/// Time passes for countdowns that run side by side.
template <class Countdown>
void spendOnEach(std::vector<Countdown>& countdowns, int seconds) {
    for (Countdown& countdown : countdowns) spendTime(countdown, seconds);
}

/// Time passes for a queue, in which an order starts when the one before it ends.
template <class Order>
void spendInOrder(std::vector<Order>& queue, int seconds) {
    for (Order& order : queue) seconds = spendTime(order, seconds);
}

/// Time passes for the two production lines, each a queue of its own.
inline void spendOnLines(std::vector<MonsterTimeStruct>& orders, int seconds) {
    for (int line = 0; line < kProductionLines; ++line) {
        int left = seconds;
        for (MonsterTimeStruct& order : orders) {
            if (order.line == line) left = spendTime(order, left);
        }
    }
}

}  // namespace game
