// The growth plan.

#include <set>

#include "events/rules/Offers.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"

namespace sandbox {
namespace {

struct GrowthPlan {
    bool bought = false;
    std::set<int> unclaimed;
};

Json buyGrowthPlan(Player& player, const Json&) {
    GrowthPlan& plan = player.state<GrowthPlan>();
    if (plan.bought || player.state<Role>().vip.level < kGrowthPlanVipLevel) return refuse(kNotDue);
    // Paid only after the other conditions hold, so a refusal for the VIP level or for a second
    // purchase costs nothing.
    if (!payGems(player, kGrowthPlanPrice)) return refuse(kCannotAfford);
    plan = {true, {kGrowthPlanLevels.begin(), kGrowthPlanLevels.end()}};
    return {};
}

Json receiveGrowthPlan(Player& player, const Json& body) {
    const int level = body["level"].asInt();
    // The level is compared first, so that claiming too early leaves it in the set. erase returns
    // 0 for a level already received, for one outside the plan and for a player who has not bought
    // it, whose set is empty.
    if (level > heroLevel(player) || player.state<GrowthPlan>().unclaimed.erase(level) == 0) return refuse(kNotDue);
    return {{"award", grant(player, {{"Gold", growthPlanGems(level)}})}};
}

}  // namespace

void installGrowthPlan(Registry& registry) {
    registry.onRole([](Player& player, Json& role) {
        const GrowthPlan& plan = player.state<GrowthPlan>();
        role.merge({{"buyGrowthPlan", plan.bought ? "1" : "0"}, {"growthPlan", Json::arrayOf(plan.unclaimed)}});
    });
    registry.on(GameOperateType::BuyGrowthPlan, buyGrowthPlan);
    registry.on(SocketRequestType::ReceiveGrowthPlan, receiveGrowthPlan);
}

}  // namespace sandbox
