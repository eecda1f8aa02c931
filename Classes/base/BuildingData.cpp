/*
 * Turns loaded rows and single new buildings into shared objects and registers each with the
 * player record, with the countdowns if an upgrade is running, and with the screen. The command
 * centre is one object for the whole run, overwritten in place, so pointers to it stay good across
 * reloads.
 */
#include "base/BuildingData.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Economy.h"
#include "events/ActivityData.h"
#include "production/LabResearchData.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "shell/rules/Count.h"

namespace game {

const BuildingPtr& CommandCenterData::shared() {
    static const BuildingPtr instance =
        std::make_shared<BuildingData>(BuildingValue{.buildingType = BuildingType::CommandCenter});
    return instance;
}

void BuildingData::initBuildingData(const Json& rows) {
    // Adding only appends, so the old list has to go first.
    Hero::getInstance().clearBuildingData();
    for (const Json& row : rows.items()) {
        const auto type = static_cast<BuildingType>(row[0].asInt());
        const int coordinate = readCount(row[2]);
        // The rows carry no ID; it is derived from the kind and the coordinate.
        createBulidingData({buildingAutoID(type, coordinate), type, readCount(row[1]), coordinate, row[3].asInt()});
    }
}

BuildingPtr BuildingData::createBulidingData(const BuildingValue& value) {
    if (!isBuildable(value.buildingType)) return nullptr;

    // The assignment below replaces the whole object, so a reused command centre also loses the
    // next-level cost it had.
    BuildingPtr building = value.buildingType == BuildingType::CommandCenter ? CommandCenterData::shared()
                                                                             : std::make_shared<BuildingData>();
    *building = BuildingData(value);
    Hero::getInstance().buildingPushBack(building);

    // Zero seconds left means that no upgrade is running, and no countdown is added.
    if (value.updateTime > 0) {
        TimeController& timers = TimeController::getInstence();
        timers.pushBack({value.updateTime, value.buildingType, value.coordinate, value.autoID});
        timers.pushBackBuilding(building);
    }
    refreshBuildingScreen(building);
    return building;
}

ResourcesData BuildingData::getNextUpdateData(BuildingType type, int level) {
    return upgradeCost(GameConfigData::getInstance(), type, level,
                       LabResearchData::getInstance().getAddition(ResearchType::BuildSpeed),
                       ActivityData::getInstance().getRateUpWholePlayer());
}

std::string BuildingData::getBuildingName() const {
    return isBuildable(value_.buildingType) ? tr(buildingNameKey(value_.buildingType)) : std::string();
}

}  // namespace game
