/*
 * Decides who may join, run or leave an alliance, and puts its members in order. Nothing here
 * keeps state: each answer follows from the arguments alone. The comparisons put the larger value
 * first and can be passed to placeMembers(), once to number the places and once to list them.
 */
#include "alliance/rules/UnionMembership.h"

#include <algorithm>

#include "alliance/rules/UnionRules.h"

namespace game {

// A count above the limit is full too. At level 10 the limit is 10 / 2 + 15 = 20 members.
bool isUnionFull(const UnionStruct& alliance) {
    return alliance.memberCount >= getMaxMembersByLevel(alliance.level);
}

bool meetsJoinRequirement(const UnionStruct& alliance, int level, std::int64_t battlePower) {
    return level >= alliance.levelLimit && battlePower >= alliance.powerLimit;
}

// Expel relies on the numbers of UnionDuty: a deputy (1) may expel a member (0), but not another
// deputy or the leader (2). A value outside the enumerators falls past the switch and is refused.
bool mayOperate(UnionOperateType operation, UnionDuty actor, UnionDuty target) {
    using enum UnionDuty;
    switch (operation) {
        case UnionOperateType::Transfer: return actor == Leader && target != Leader;
        case UnionOperateType::Expel: return actor > target;
        case UnionOperateType::Promote: return actor == Leader && target == Member;
        case UnionOperateType::Dismiss: return actor == Leader && target == DeputyLeader;
        case UnionOperateType::Quit: return true;
        case UnionOperateType::TakeDeputySeat: return actor == Member;
        case UnionOperateType::Impeach:
            return (actor == Member && target == DeputyLeader) || (actor == DeputyLeader && target == Leader);
    }
    return false;
}

bool compareByAllPower(const UnionPlayerStruct& a, const UnionPlayerStruct& b) {
    return a.power > b.power;
}

bool compareByDonate(const UnionPlayerStruct& a, const UnionPlayerStruct& b) {
    return a.rankingContribution > b.rankingContribution;
}

bool compareByPower(const UnionPlayerStruct& a, const UnionPlayerStruct& b) {
    return a.duty != b.duty ? a.duty > b.duty : a.power > b.power;
}

std::vector<PlacedMember> placeMembers(std::vector<UnionPlayerStruct> members, UnionPlayerOrder ranking,
                                       UnionPlayerOrder listing, int ownId) {
    // Places are numbered from this order, before the listing sort, so they stay with their
    // members. Powers 50, 90 and 70 under compareByAllPower get places 3, 1 and 2, whatever
    // `listing` does next.
    std::ranges::stable_sort(members, ranking);
    std::vector<PlacedMember> placed;
    for (UnionPlayerStruct& member : members)
        placed.push_back({static_cast<int>(placed.size()) + 1, std::move(member)});
    std::ranges::stable_sort(placed, listing, &PlacedMember::member);
    // Only the position changes: a player in third place heads the list and still shows 3. If
    // nobody has `ownId`, the order stays as it was.
    std::stable_partition(placed.begin(), placed.end(),
                          [ownId](const PlacedMember& entry) { return entry.member.id == ownId; });
    return placed;
}

}  // namespace game
