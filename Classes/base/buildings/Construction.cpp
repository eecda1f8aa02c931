/*
 * Sends the requests to build, upgrade and demolish, and applies accepted replies to the stock,
 * the timers and the open screens. Nothing changes locally before the reply, and a refused one
 * leaves the models as they were. An upgrade counts as running through its entry in
 * TimeController, while standing buildings are listed by Hero, so lookups may need both.
 * requestUpgrade tests neither seat nor cost: its callers run checkBuildSeat and canUpgrade first.
 */
#include "base/buildings/Construction.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/hud/BuildSeatOffer.h"
#include "base/rules/BuildSeats.h"
#include "base/rules/Construction.h"
#include "events/ActivityData.h"
#include "net/SocketChat.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "shell/kit/Bars.h"
#include "shell/kit/Duration.h"

namespace game {
namespace {

// Type and position name the building in each request made here, and in the finish and cancel
// requests built from upgradeJob.
Json placeOf(const BuildingData& building) {
    return {{"buildType", building.getBuildingType()}, {"position", building.getCoordinate()}};
}

void startUpgrade(const BuildingPtr& building, const Reply& reply) {
    const BuildingValue& value = building->getValue();
    // The id is set before the building is filed with the timers, because findBuilding and the
    // upgrade's job look it up by id.
    building->setAutoID(buildingAutoID(value.buildingType, value.coordinate));
    const ResourcesData cost = nextLevelCost(*building);
    Hero::getInstance().supData(cost);

    // The time of a new factory is the client's own figure.
    const bool isNewFactory = value.level == 0 && standsOnResourceField(value.buildingType);
    // A factory going from level 1 to 2 and a new building off the resource fields both take the
    // reply's needTime.
    const int seconds = isNewFactory ? cost.getUpdateNextTime() : reply["needTime"].asInt();
    TimeController& timers = TimeController::getInstence();
    timers.pushBack({seconds, value.buildingType, value.coordinate, value.autoID});
    timers.pushBackBuilding(building);
    // Comes last, because the screens ask the timers whether to draw a countdown or an upgrade
    // button.
    showUpgradeStarted(building);
}

void cancelUpgrade(int autoID, const Reply& reply) {
    Hero& hero = Hero::getInstance();
    // Looked up before the timer is erased, since a first construction may be known only through
    // the timers.
    const BuildingPtr building = findBuilding(autoID);
    // A first construction leaves nothing behind, even if a reload has listed it meanwhile.
    if (building && building->getLevel() == 0) hero.eraseBuildingData(autoID);
    // The refund is what the reply states, not the cost that was paid.
    hero.addData({reply["getIron"].asInt64(), reply["getOil"].asInt64(), reply["getCrystal"].asInt64()});
    TimeController::getInstence().eraseBuildingTime(autoID);
    if (building) refreshBuildingScreen(building);
}

}  // namespace

int commandCenterLevel() {
    return CommandCenterData::getInstance().getLevel();
}

BuildingPtr findBuilding(int autoID) {
    if (BuildingPtr owned = Hero::getInstance().getBuildingUpdateData(autoID)) return owned;
    return TimeController::getInstence().upgradingBuilding(autoID);
}

bool isUpgrading(const BuildingData& building) {
    // A timer standing at 0 still counts as running here, whereas finishing and cancelling treat 0
    // as already over.
    return TimeController::getInstence().getTime(building.getBuildingType(), building.getCoordinate()) >= 0;
}

// The level is capped before 1 is added: level 3 asks for the data of level 4, and any level at or
// above the maximum asks for the maximum plus 1.
ResourcesData nextLevelCost(const BuildingData& building) {
    return BuildingData::getNextUpdateData(building.getBuildingType(),
                                           std::min(building.getLevel(), kMaxBuildingLevel) + 1);
}

// A free build seat is not part of this; checkBuildSeat tests it separately.
bool canUpgrade(const BuildingData& building) {
    return !isAtMaxLevel(building.getValue()) && !isHeldBack(building.getValue(), commandCenterLevel()) &&
           nextLevelCost(building).checkDataFulled(Hero::getInstance().getHeroData());
}

float upgradeProgress(const BuildingData& building) {
    const double total = nextLevelCost(building).getUpdateNextTime();
    return ui::shareOf(total - TimeController::getInstence().getTime(building.getAutoID()), total);
}

NodePtr upgradeTime(const BuildingData& building) {
    return ui::duration(nextLevelCost(building).getUpdateNextTime(), font(20),
                        ActivityData::getInstance().getRateUpWholePlayer() > 0);
}

// With 2 seats, 1 running upgrade passes, 2 bring the offer of another seat, and 3 bring only the
// text, since one more seat would still leave the queue full. The text also appears when no offer
// can be made.
bool checkBuildSeat(std::string_view busyTextKey) {
    const auto seats = std::int64_t{kFreeBuildSeats} + Hero::getInstance().getHadBuyBuild();
    const auto running = std::ssize(TimeController::getInstence().getTimeStructVec());
    if (running < seats) return true;
    if (running > seats || !offerBuildSeat(z::kAlert)) alert(tr(busyTextKey));
    return false;
}

void requestUpgrade(const BuildingPtr& building, Success rule, std::function<void()> onStarted) {
    // The callback holds the building itself, so it stays available until the reply, even if the
    // screen that asked has closed.
    const auto onReply = [building, rule, onStarted = std::move(onStarted)](const Reply& reply) {
        if (!accepted(reply, rule)) return;
        // A reload may have replaced the object since the request went out.
        const BuildingPtr current = findBuilding(building->getAutoID());
        // Where the lookup finds nothing, as for a construction not listed yet, the object from
        // the request is used.
        startUpgrade(current ? current : building, reply);
        if (onStarted) onStarted();
    };
    SocketChat::getInstance().sendInfoToServer(SocketRequestType::BuildUpgrade, placeOf(*building), onReply);
}

void requestDemolition(const BuildingData& building, std::function<void()> onDemolished) {
    // Only the id is kept, because the referenced building may be gone when the reply arrives.
    // onDemolished is called without a test, so it must not be empty.
    const auto onReply = [autoID = building.getAutoID(), onDemolished = std::move(onDemolished)](const Reply& reply) {
        if (!accepted(reply)) return;
        Hero::getInstance().eraseBuildingData(autoID);
        refreshBuildings();
        onDemolished();
    };
    SocketChat::getInstance().sendInfoToServer(SocketRequestType::RemoveBuilding, placeOf(building), onReply);
}

Job upgradeJob(const BuildingData& building) {
    // A copy, so that the job's functions still work after the building object has been replaced
    // or erased.
    const BuildingValue value = building.getValue();
    return {
        .type = CreateJobType::Building,
        .data = placeOf(building),
        .purchaseName = "加速",
        .remaining = [value] { return TimeController::getInstence().getTime(value.autoID); },
        .finish = [value] { TimeController::getInstence().setTimeToZero(value.buildingType, value.coordinate); },
        .cancel = [value](const Reply& reply) { cancelUpgrade(value.autoID, reply); },
    };
}

void askToCancelUpgrade(const Owner& asker, const BuildingData& building) {
    askToCancel(asker, upgradeJob(building), [](const Reply& reply) { return accepted(reply, Success::NotPositive); });
}

}  // namespace game
