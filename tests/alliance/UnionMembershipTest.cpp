/*
 * Checks two alliance rules with plain tables: which operations one duty may use on another, and
 * how the member list is ordered and numbered. The tests build no scene and load no player, so a
 * new row needs no setup.
 */
#include <gtest/gtest.h>

#include "alliance/rules/UnionMembership.h"

namespace game {
namespace {

using enum UnionDuty;

TEST(UnionMembership, GivesEachPairOfDutiesItsOperations) {
    using enum UnionOperateType;
    const struct {
        UnionDuty actor;
        UnionDuty target;
        std::vector<UnionOperateType> allowed;
    } cases[] = {
        {Member, Member, {}},
        {Member, DeputyLeader, {Impeach}},
        {Member, Leader, {}},
        {DeputyLeader, Member, {Expel}},
        {DeputyLeader, DeputyLeader, {}},
        {DeputyLeader, Leader, {Impeach}},
        {Leader, Member, {Transfer, Expel, Promote}},
        {Leader, DeputyLeader, {Transfer, Expel, Dismiss}},
        {Leader, Leader, {}},
    };
    for (const auto& row : cases) {
        std::vector offered{Transfer, Expel, Promote, Dismiss, Impeach};
        // Asks the rule about the five operations and drops the refused ones. The rest keep the
        // order of the offered list, so a row must name its operations in that order to compare
        // equal.
        std::erase_if(offered, [&](UnionOperateType type) { return !mayOperate(type, row.actor, row.target); });
        EXPECT_EQ(offered, row.allowed) << static_cast<int>(row.actor) << " on " << static_cast<int>(row.target);
    }
}

TEST(UnionMembership, ListsThePlayerThenTheOfficersAndKeepsThePlacesByPower) {
    const std::vector<UnionPlayerStruct> members{{.id = 1, .power = 90},
                                                 {.id = 2, .power = 10, .duty = Leader},
                                                 {.id = 3, .power = 50},
                                                 {.id = 4, .power = 70},
                                                 {.id = 5, .power = 30, .duty = DeputyLeader}};
    std::vector<std::pair<int, int>> idsAndPlaces;
    for (const PlacedMember& entry : placeMembers(members, compareByAllPower, compareByPower, 3))
        idsAndPlaces.emplace_back(entry.member.id, entry.place);
    // Player 3 comes first, then the leader, the deputy and the others by falling power. The
    // places ignore that order: power 90 holds place 1, and the leader's 10 holds place 5.
    EXPECT_EQ(idsAndPlaces, (decltype(idsAndPlaces){{3, 3}, {2, 5}, {5, 4}, {1, 1}, {4, 2}}));
}

}  // namespace
}  // namespace game
