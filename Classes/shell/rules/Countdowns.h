#pragma once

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

}  // namespace game
