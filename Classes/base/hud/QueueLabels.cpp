/*
 * Turns the countdowns of TimeController into short texts, and picks the picture of the march
 * entry and the factory behind the breeding entry. Four labels share occupancy, which differs only
 * in the number of seats and the source of the time. The march functions both start from
 * getLastMission and look up the march by its missionId. Nothing is stored here, so each call
 * reflects the present data.
 */
#include "base/hud/QueueLabels.h"

#include <algorithm>
#include <cmath>

#include "base/Hero.h"
#include "base/rules/BuildSeats.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/rules/Text.h"
#include "world/MissionData.h"

namespace game::hud {
namespace {

const TimeController& countdowns() {
    return TimeController::getInstence();
}

std::string occupancy(std::int64_t busy, std::int64_t seats, int secondsUntilRoom) {
    // With two seats, one order reads "1/2" and two orders read as a countdown. More orders than
    // seats also count as full.
    return busy < seats ? fmt::format("{}/{}", busy, seats) : ui::shortCountdownText(secondsUntilRoom);
}

template <class Order>
std::string occupancy(const std::vector<Order>& orders, std::int64_t seats) {
    // The front order stands for the time until there is room. The empty case is caught because
    // front() must not be called on an empty vector.
    return occupancy(std::ssize(orders), seats, orders.empty() ? 0 : orders.front().remainTime);
}

std::vector<BuildingPtr> builtFactories() {
    auto factories = Hero::getInstance().getBuildingByType(BuildingType::BiologicalFactory);
    // A factory below level 1 neither adds a breeding seat nor can be chosen as the idle one.
    std::erase_if(factories, [](const BuildingPtr& factory) { return factory->getLevel() < 1; });
    return factories;
}

}  // namespace

std::string buildQueueLabel() {
    const std::int64_t bought = Hero::getInstance().getHadBuyBuild();
    return occupancy(std::ssize(countdowns().getTimeStructVec()), kFreeBuildSeats + bought,
                     countdowns().getMinBuildingTime());
}

std::string researchLabel() {
    // One seat: "0/1" while idle, a countdown as soon as an order runs.
    return occupancy(countdowns().getLabTimeStructVec(), 1);
}

std::string breedingLabel() {
    return occupancy(countdowns().getMonsterTimeStruVec(), std::ssize(builtFactories()));
}

std::string propsLabel() {
    return occupancy(countdowns().getEffTimeSturctVec(), 1);
}

std::string marchLabel() {
    const MarchMissionTimeStruct countdown = countdowns().getLastMission();
    const MarchMission march = MissionData::getInstance().getMission(countdown.missionId);
    // Tested before the state, so a garrison has no text on its way either.
    if (march.type == MarchType::Garrison) return {};
    if (countdown.state != MarchState::Staying) return ui::shortCountdownText(countdown.remainTime);

    const double total = march.totalTime;
    // With 450 of 600 seconds left, (600 - 450) * 100 / 600 gives 25%. Rounding up makes the first
    // second read 1%. A total of zero counts as complete instead of being divided by, and the
    // clamp below catches a remainder larger than the total.
    const double percent = total > 0 ? std::ceil((total - countdown.remainTime) * 100 / total) : 100;
    return fmt::format("{}%", static_cast<int>(std::clamp(percent, 0.0, 100.0)));
}

std::string marchPicture() {
    const MarchMissionTimeStruct countdown = countdowns().getLastMission();
    if (countdown.state == MarchState::Returning) return "retreat.png";
    if (countdown.state != MarchState::Staying) return "march.png";
    // The type matters only during a stay, so the march is looked up only here.
    const bool guarding = MissionData::getInstance().getMission(countdown.missionId).type == MarchType::Garrison;
    return guarding ? "defend.png" : "seize.png";
}

BuildingPtr idleFactory() {
    const std::vector<BuildingPtr> factories = builtFactories();
    // Searching from the back finds the last idle factory. Orders are matched to factories by
    // coordinate.
    const auto idle = std::find_if(factories.rbegin(), factories.rend(), [](const BuildingPtr& factory) {
        return !countdowns().checkMonsterIsCreating(factory->getCoordinate());
    });
    if (idle != factories.rend()) return *idle;
    return factories.empty() ? nullptr : factories.back();
}

BuildingPtr factoryToOpen() {
    const auto orders = std::ssize(countdowns().getMonsterTimeStruVec());
    // With some orders, but not exactly kProductionLines of them, an idle factory is preferred.
    // With none or with that number, getCloseToBuild decides.
    if (orders != 0 && orders != kProductionLines) return idleFactory();
    return Hero::getInstance().getCloseToBuild(BuildingType::BiologicalFactory);
}

}  // namespace game::hud
