// Leaving the game and coming back: the device's notifications, the catch-up and the back key.

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "base/Hero.h"
#include "engine/core/Clock.h"
#include "production/EffectMakeData.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"
#include "shell/Switches.h"
#include "shell/TimeController.h"
#include "world/MissionData.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

constexpr int kAbsenceReminderSeconds = 3 * 24 * 3600;
constexpr std::array<std::string_view, 2> kDailyReminders{"11:59", "17:59"};

void notify(std::int64_t seconds, const std::string& text) {
    // The callers add up whole queues in 64 bits; a sum beyond an int is cut to INT_MAX here and
    // does not wrap to a negative time.
    PlatformOperation::addNotification(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT_MAX)), text);
}

std::string doneText(const LabTimeStruct& order) {
    return tr("L_yjwc", {{"name", tr(LabResearchData::getLabName(order.researchType))}});
}

std::string doneText(const EffectTimeStrcut& order) {
    return tr("L_tjwc", {{"name", tr(EffectMakeData::getEffectName(order.goodsType, order.goodsCode))}});
}

std::string monstersDoneText(int type, int level) {
    return tr("L_gwscwc", {{"name", MonsterCreateData::getMonsterName(type, level)}});
}

/// Announces the queues one kind after another. A kind that follows one with announcements is put off by ten minutes,
/// so that the device does not ring for everything at once.
class Announcer {
public:
    /// `building` is null for a factory on a new plot.
    void upgrade(const TimeStruct& countdown, const BuildingPtr& building) {
        // An upgrade at zero only waits for the next tick. Returning early also leaves the next
        // kind without a delay.
        if (countdown.remainTime == 0) return;
        // The text names the level being reached: a level 4 building announces 5, and a new plot
        // without a building announces 1.
        const std::int64_t level = std::int64_t{building ? building->getLevel() : 0} + 1;
        notify(countdown.remainTime,
               tr("L_jzsjwc", {{"name", tr(buildingNameKey(countdown.buildingType))}, {"level", level}}));
        announced_ = true;
    }

    template <class Order>
    void queue(const std::vector<Order>& orders) {
        if (orders.empty()) return;
        std::int64_t end = delay();
        // Orders run one after another, so each ends at the sum of the times up to it. After an
        // announced upgrade, orders of 100 and 50 seconds are announced at 700 and 750.
        for (const Order& order : orders) notify(end += order.remainTime, doneText(order));
        announced_ = end != 0;
    }

    /// Never put off.
    void productionLines(const std::vector<MonsterTimeStruct>& orders) {
        if (orders.empty()) return;
        std::array<std::int64_t, kProductionLines> ends{};
        for (const MonsterTimeStruct& order : orders) {
            // The line is used as an array index below, so an order outside the known lines must
            // be skipped.
            if (order.line < 0 || order.line >= kProductionLines) continue;
            const std::int64_t end = ends[order.line] += order.remainTime;
            if (end != 0) notify(end, monstersDoneText(order.monsterType, order.level));
        }
        announced_ = ends != decltype(ends){};
    }

    /// Each order is put off anew.
    void reforms(const std::vector<MonReformTimeStruct>& orders) const {
        std::int64_t end = 0;
        for (const MonReformTimeStruct& order : orders) {
            // The delay is added inside the running sum, so it accumulates: with a delay of 600,
            // orders of 100 and 50 seconds are announced at 700 and 1350.
            notify(end += delay() + order.remainTime, monstersDoneText(order.monsterType, order.level));
        }
    }

private:
    static constexpr int kSpacingSeconds = 600;

    std::int64_t delay() const { return announced_ ? kSpacingSeconds : 0; }

    bool announced_ = false;
};

void announceGathering(const MarchMissionTimeStruct& countdown) {
    const MarchMission march = MissionData::getInstance().getMission(countdown.missionId);
    // Only a march staying at its target has gathering to finish; one on the road, or one that
    // garrisons, is passed over.
    if (countdown.state != MarchState::Staying || march.type == MarchType::Garrison) return;
    notify(countdown.remainTime, tr("L_cjwb", {{"name", WorldMapData::getBuildingName(march.code)}}));
}

}  // namespace

void TimeController::setLastUpdateTime() {
    // By the monotonic clock: a device clock set forward while away must not finish what the server still counts.
    backgroundSince_ = Clock::monotonic();
}

void TimeController::updateAllTime() {
    // Taking the moment also clears it, so a second call without a new setLastUpdateTime() does
    // not spend the same absence twice.
    const auto since = std::exchange(backgroundSince_, std::nullopt);
    if (!since) return;
    // Fractions of a second are dropped: 12.9 seconds away count as 12.
    const int elapsed = static_cast<int>(std::clamp<double>(Clock::monotonic() - *since, 0, INT_MAX));
    // The helper has to match how a list runs: side by side, as one queue, or as one queue per
    // production line. Otherwise orders that were still waiting would lose time too.
    spendOnEach(buildingTimes_, elapsed);
    spendInOrder(research_, elapsed);
    spendInOrder(props_, elapsed);
    spendOnLines(creations_, elapsed);
    spendInOrder(reforms_, elapsed);
    spendOnEach(marches_, elapsed);
    spendOnEach(gains_, elapsed);
}

void TimeController::addNotification() const {
    const std::string& nickname = Hero::getInstance().getHeroNickName();
    if (nickname.empty() || !GeneralMethod::isOpenPush()) return;

    Announcer announcer;
    const auto soonest = std::ranges::min_element(buildingTimes_, {}, &TimeStruct::remainTime);
    // Only the upgrade that ends first is announced. The comparison with end() covers an empty
    // list.
    if (soonest != buildingTimes_.end()) announcer.upgrade(*soonest, upgradingBuilding(soonest->autoID));
    // The order of these calls matters, because the announcer carries from one kind to the next
    // whether a delay is due.
    announcer.queue(research_);
    announcer.queue(props_);
    announcer.productionLines(creations_);
    announcer.reforms(reforms_);
    std::ranges::for_each(marches_, announceGathering);

    // The reminders are set even when no countdown is running, and the ten-minute spacing does not
    // apply to them.
    notify(kAbsenceReminderSeconds, tr("L_wdl", {{"name", nickname}}));
    for (const std::string_view time : kDailyReminders) PlatformOperation::addNotification(time, tr("L_gjxj"));
}

void TimeController::onKeyReleased() {
    PlatformOperation::showExitDialog(tr("L_tcyx"), tr("L_define"), tr("L_qx"));
}

}  // namespace game
