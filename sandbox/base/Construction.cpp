/*
 * Runs the build queue. A request to upgrade either raises a building or founds one at level 0,
 * takes the price and starts a timer, and complete adds the level when it runs out. findUpgrade
 * hands a running upgrade to the job service with ways to finish or cancel it. Callbacks that
 * outlive a request hold a Place or a copy, not a pointer, since the list of buildings may move in
 * memory meanwhile.
 */
#include "sandbox/base/Construction.h"

#include <algorithm>

#include "base/rules/BuildSeats.h"
#include "base/rules/Construction.h"
#include "base/rules/Economy.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Jobs.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"
#include "sandbox/production/Research.h"

namespace sandbox {
namespace {

constexpr int kNotAllowed = 1;
constexpr int kNoFreeSeat = 3;

/// Where a request's building stands.
struct Place {
    explicit Place(const Json& body)
        : type(static_cast<BuildingType>(body["buildType"].asInt())), coordinate(body["position"].asInt()) {}

    Building* in(Player& player) const { return player.state<Base>().find(type, coordinate); }
    void clear(Player& player) const {
        std::erase_if(player.state<Base>().buildings,
                      [this](const Building& other) { return other.type == type && other.coordinate == coordinate; });
    }

    BuildingType type;
    int coordinate;
};

bool mayFound(Base& base, Place place) {
    const auto unlock = unlockLevel(place.type, place.coordinate);
    const auto takesThePlot = [place](const Building& other) {
        // An oil factory on plot 3 keeps an iron factory off plot 3. Other kinds may share a
        // number, as they are told apart by type.
        return isNormalResBuild(place.type) && isNormalResBuild(other.type) && other.coordinate == place.coordinate;
    };
    return isBuildable(place.type) && unlock && base.levelOf(BuildingType::CommandCenter) >= *unlock &&
           std::ranges::none_of(base.buildings, takesThePlot);
}

bool mayUpgrade(const Base& base, const Building& building) {
    return !building.upgrade.isRunning() && !isAtMaxLevel(building.value()) &&
           !isHeldBack(building.value(), base.levelOf(BuildingType::CommandCenter));
}

// Expects the building to be there still, so whoever removes one must cancel its timer first. The
// level goes up before the fact is sent, which carries the new one: 1 for a building just founded.
void complete(Player& player, Place place) {
    Building* building = place.in(player);
    player.emit(BuildingFinished{static_cast<int>(place.type), ++building->level});
}

// Upgrade and demolish call this before they ask whether a timer is running, as the answer decides
// what they allow.
void catchUp(Player& player) {
    for (const Building& building : player.state<Base>().buildings) catchUpWithClient(building.upgrade);
}

Json upgrade(Player& player, const Json& body) {
    catchUp(player);
    Base& base = player.state<Base>();
    const Place place(body);
    Building* building = place.in(player);
    // An existing building is judged by its own state, an empty place by whether something may be
    // founded there.
    if (building ? !mayUpgrade(base, *building) : !mayFound(base, place)) return refuse(kNotAllowed);
    const auto running = std::ranges::count_if(base.buildings, &Timer::isRunning, &Building::upgrade);
    if (running >= kFreeBuildSeats + base.boughtSeats) return refuse(kNoFreeSeat);

    const ResourcesData cost =
        upgradeCost(configTables(player), place.type, building ? building->level + 1 : 1,
                    researchBonus(player, ResearchType::BuildSpeed), speedUpBonus(player.world()));
    if (!payResources(player, cost)) return refuse(kCannotAfford);
    // Added only after payment, so a refusal leaves no empty building behind. Adding may move the
    // vector, so the pointer is taken from the new element.
    if (!building) building = &base.buildings.emplace_back(Building{place.type, 0, place.coordinate});
    // Kept so that a cancelled job refunds what was really paid, even if bonuses have changed
    // since.
    building->paid = cost;
    building->upgrade = player.after(cost.getUpdateNextTime(), [&player, place] { complete(player, place); });
    return {{"needTime", cost.getUpdateNextTime()}};
}

std::optional<RunningJob> findUpgrade(Player& player, const Json& data) {
    const Place place(data);
    const Building* found = place.in(player);
    if (!found || !found->upgrade.isRunning()) return std::nullopt;
    const auto cancel = [&player, place, building = *found]() mutable {
        building.upgrade.cancel();
        // Level 0 means it was being founded, so cancelling removes it; an older building just
        // stays at its level.
        if (building.level == 0) place.clear(player);
        return refund(player, building.paid);
    };
    return RunningJob{found->upgrade.remaining(), [timer = found->upgrade]() mutable { timer.finishNow(); }, cancel};
}

Json demolish(Player& player, const Json& body) {
    catchUp(player);
    const Place place(body);
    const Building* building = place.in(player);
    // Only normal resource buildings can go, and not during an upgrade, whose timer would
    // otherwise outlive them. Nothing is refunded.
    if (!building || !isNormalResBuild(place.type) || building->upgrade.isRunning()) return refuse(kNotAllowed);
    place.clear(player);
    return {};
}

void delayBuilders(Player& player, const Json& seconds) {
    // Shortening by a negative time lengthens it: 60 puts the end off by a minute.
    for (Building& building : player.state<Base>().buildings) building.upgrade.shorten(-seconds.asDouble());
}

}  // namespace

void installConstruction(Registry& registry) {
    registry.on(SocketRequestType::BuildUpgrade, upgrade);
    registry.on(SocketRequestType::RemoveBuilding, demolish);
    serveJobs(registry, CreateJobType::Building, findUpgrade);
    registry.cheat("delayBuilders", delayBuilders);
}

}  // namespace sandbox
