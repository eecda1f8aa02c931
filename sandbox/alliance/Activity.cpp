/*
 * Turns members' deeds into the alliance's daily activity, and the activity level into benefits
 * for the members. Recorded deeds raise the activity experience; its level sets the percentage
 * that a gathering member's haul earns the others, and the bonus on chests. Shares pile up in each
 * real player's PersonalRecord until receiveShares pays them out. The handlers and hooks take
 * effect through installActivity.
 */
#include "sandbox/alliance/Activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/Facts.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/alliance/Technologies.h"
#include "sandbox/base/Wallet.h"

namespace sandbox {
namespace {

constexpr int kNothingToReceive = 1;
constexpr ResourcesData kVeteransShares{42'600, 18'250, 9'400, 3'100, 1'200};

/// The amounts that are not 0, keyed by resource code.
Json amountsByCode(const ResourcesData& amounts) {
    Json object = Json::object();
    for (const ResourceType type : kResourceTypes) {
        if (amounts.get(type) > 0) object.set(std::to_string(static_cast<int>(type)), amounts.get(type));
    }
    return object;
}

/// Everyone but the gatherer is owed a hundredth of the haul for each activity level. The gatherer loses nothing.
void share(Alliance& alliance, int gathererId, ResourceType resource, std::int64_t haul) {
    // At level 2 with a techBonus of 0.5 the rate is 0.01 * 2 * 1.5 = 0.03, so a haul of 1050
    // gives each member 31, the fraction being cut off.
    const double rate = 0.01 * unionActiveLevel(alliance.record.activityExp) * (1 + techBonus(alliance, Tech::Shares));
    ResourcesData each;
    each.set(resource, static_cast<std::int64_t>(rate * static_cast<double>(haul)));
    for (const Member& member : alliance.members) {
        // Scripted members have no Player and accrue nothing.
        Player* player = realPlayer(alliance.world(), member.id);
        if (player && member.id != gathererId) player->state<PersonalRecord>().today.shareToReceive += each;
    }
    alliance.announce(UnionPushType::RunningValues,
                      {{"shareResource", amountsByCode(each)}, {"shareHero", gathererId}});
}

Json receiveShares(Player& player, const Json&) {
    const Member* member = membershipOf(player);
    PersonalRecord::Day& today = player.state<PersonalRecord>().today;
    if (!member || !mayReceiveShares(*member) || today.shareToReceive == ResourcesData())
        return refuse(kNothingToReceive);
    // Taking the shares clears what is owed, so a repeated request is refused rather than paid
    // twice.
    const ResourcesData shares = std::exchange(today.shareToReceive, {});
    today.shareReceived += shares;
    return {{"award", grant(player, awardOf(shares))}, {"receive", amountsByCode(shares)}};
}

Json sendLog(Player& player, const Json&) {
    const Alliance* alliance = allianceOf(player);
    return alliance ? Json{{"record", alliance->logRows()}} : refuse(kNoMember);
}

}  // namespace

void recordDeed(Alliance& alliance, Member& member, ActivityDeed deed, int contribution) {
    // The result is dereferenced unchecked, so every deed passed in needs an entry in
    // kActivitySources.
    const ActivitySource& source = *std::ranges::find(kActivitySources, deed, &ActivitySource::deed);
    int& counter = alliance.record.*source.counter;
    // Decided before the counter moves: with a cap of 5, the fifth deed still counts and the sixth
    // does not. A deed beyond the cap still books its contribution, but with 0 activity points,
    // and leaves the counter and the experience alone.
    const bool counts = counter < source.dailyCap;
    alliance.addContribution(member, contribution, counts ? source.points : 0, Timing::AfterReply);
    if (!counts) return;
    ++counter;
    alliance.record.activityExp += source.points;
    alliance.announce(UnionPushType::RunningValues,
                      {{"active", source.points}, {fmt::format("getActive_{}", static_cast<int>(deed)), 1}},
                      Timing::AfterReply);
}

int chestBonusPercent(const Alliance& alliance) {
    constexpr std::array kByLevel{0, 0, 10, 20, 30};
    // Levels start at 1, hence the shift: level 3 reads index 2 and gives 10. The level must stay
    // within 1 to 5, the length of the table.
    return kByLevel[unionActiveLevel(alliance.record.activityExp) - 1];
}

void installActivity(Registry& registry) {
    registry.on(GameOperateType::RecShareResource, receiveShares);
    registry.on(GameOperateType::GetEventRecord, sendLog);
    registry.onFact<ResourceGathered>([](Player& player, const ResourceGathered& haul) {
        if (Alliance* alliance = allianceOf(player))
            share(*alliance, heroNumber(player), static_cast<ResourceType>(haul.type), haul.amount);
    });
    registry.onNewPlayer([](Player& player) {
        Alliance* home = allianceOf(player);
        if (!home) return;
        player.state<PersonalRecord>().today.shareToReceive = kVeteransShares;
        // Integer division: a cap of 20 starts the counter at 3, and a cap below 6 starts it at 0.
        for (const ActivitySource& source : kActivitySources) home->record.*source.counter = source.dailyCap / 6;
    });
}

}  // namespace sandbox
