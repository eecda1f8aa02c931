/*
 * Produces resources for each player once a minute. The timer callback adds every resource's
 * hourly output to the undelivered parts, and deliver turns whole units into a push, limited by
 * the room left in the stores. The callback then schedules its successor, so one call for a new
 * player keeps the loop going.
 */
#include "sandbox/base/Output.h"

#include <algorithm>
#include <map>

#include "engine/core/Clock.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/production/Research.h"

namespace sandbox {
namespace {

constexpr int kDeliverySeconds = 60;
constexpr int kDeliveriesPerHour = 3600 / kDeliverySeconds;

/// What was produced and not delivered yet, in sixtieths of a unit, so that nothing is lost to rounding.
struct Undelivered {
    std::map<ResourceType, std::int64_t> parts;
};

void deliver(Player& player, std::span<const BuildingValue> buildings) {
    const ResourcesData capacity = resourceCapacity(
        configTables(player), buildings, researchBonus(player, ResearchType::Storage), player.state<Role>().vip.level);
    ResourcesData delivery;
    bool any = false;
    for (auto& [resource, parts] : player.state<Undelivered>().parts) {
        const std::int64_t room = capacity.get(resource) - player.state<Wallet>().resources.get(resource);
        // Room is negative when the stock exceeds the capacity; the clamp to 0 keeps a delivery
        // from taking resources away.
        const std::int64_t amount = std::max<std::int64_t>(std::min(parts / kDeliveriesPerHour, room), 0);
        // Only the fraction is carried over. With 150 parts and room for 1, one unit is delivered,
        // 30 parts stay, and the second unit is dropped.
        parts %= kDeliveriesPerHour;
        delivery.set(resource, amount);
        any = any || amount > 0;
    }
    if (any) pushResources(player, delivery);
}

void produceEveryMinute(Player& player) {
    player.after(kDeliverySeconds, [&player] {
        const std::vector<BuildingValue> buildings = player.state<Base>().values();
        for (const ResourceType resource : kResourceTypes) {
            // An hourly output of 90 adds 90 sixtieths, so the deliveries alternate between 1 and
            // 2 units.
            player.state<Undelivered>().parts[resource] += outputOf(player, buildings, resource);
        }
        // When the clock has jumped, the minutes in between make one delivery.
        if (player.world().present() - player.now() < kDeliverySeconds) deliver(player, buildings);
        produceEveryMinute(player);
    });
}

}  // namespace

int outputOf(Player& player, std::span<const BuildingValue> buildings, ResourceType resource) {
    OutputBonuses bonuses{.research = researchBonus(player, outputResearch(resource))};
    // Listeners write into `bonuses` by reference, so this must precede hourlyOutput.
    player.emit(OutputBonusesWanted{resource, bonuses});
    return hourlyOutput(configTables(player), buildings, resource, bonuses);
}

void installOutput(Registry& registry) {
    registry.onNewPlayer(produceEveryMinute);
}

}  // namespace sandbox
