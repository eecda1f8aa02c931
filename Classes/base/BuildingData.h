#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/rules/BuildingType.h"
#include "base/rules/ResourcesData.h"
#include "shell/Prelude.h"

namespace game {

class BuildingData;
/// The player record, the countdowns and the screens share a building, so a reload never pulls one from under them.
using BuildingPtr = std::shared_ptr<BuildingData>;

/// One building of the player's base; level 0 is one that is not built yet. The kinds differ only in their table rows.
class BuildingData {
public:
    BuildingData() = default;
    explicit BuildingData(const BuildingValue& value) { initData(value); }

    /// Rebuilds the player's buildings from rows of [type, level, coordinate, seconds left].
    static void initBuildingData(const Json& rows);
    /// Adds a building to the player's, with the countdown of its running upgrade. Null, and nothing is added, for a
    /// kind that is not buildable.
    static BuildingPtr createBulidingData(const BuildingValue& value);
    /// The cost, time and properties of reaching `level`, the time shortened by research and events.
    static ResourcesData getNextUpdateData(BuildingType type, int level);

    void initData(const BuildingValue& value) { value_ = value; }
    const BuildingValue& getValue() const { return value_; }

    int getLevel() const { return value_.level; }
    void setLevel(int level) { value_.level = level; }
    /// In the player's language.
    std::string getBuildingName() const;
    BuildingType getBuildingType() const { return value_.buildingType; }
    void setBuildingType(BuildingType type) { value_.buildingType = type; }
    /// The cost of the next level; empty for a loaded building until it completes an upgrade.
    const std::optional<ResourcesData>& getResData() const { return resData_; }
    void setResData(const ResourcesData& cost) { resData_ = cost; }
    int getCoordinate() const { return value_.coordinate; }
    void setCoordinate(int coordinate) { value_.coordinate = coordinate; }
    /// The seconds left when the upgrade was loaded or started; the running countdown is `TimeController`'s.
    int getUpdateTime() const { return value_.updateTime; }
    void setUpdateTime(int seconds) { value_.updateTime = seconds; }
    int getAutoID() const { return value_.autoID; }
    void setAutoID(int autoID) { value_.autoID = autoID; }

    bool isNormalResBuild() const { return game::isNormalResBuild(value_.buildingType); }
    bool isSpecialResBuild() const { return game::isSpecialResBuild(value_.buildingType); }

private:
    BuildingValue value_;
    std::optional<ResourcesData> resData_;
};

/// The one command centre, whose level gates the rest of the game. Level 0 until a login fills it.
struct CommandCenterData {
    static BuildingData& getInstance() { return *shared(); }
    static const BuildingPtr& shared();
};

}  // namespace game
