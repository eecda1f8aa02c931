// The two ranking events, in which the player meets the rivals who are no higher in level.

#include <algorithm>
#include <span>

#include "events/rules/Offers.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/Arena.h"
#include "sandbox/battle/StoryProgress.h"
#include "sandbox/events/Events.h"
#include "sandbox/production/Strength.h"

namespace sandbox {
namespace {

constexpr int kBoardLength = 50;

// A payout covers the ranks after the previous row's lastRank up to its own. Rows must ascend by
// lastRank, since receiveRankAward finds them by binary search.
struct Payout {
    int lastRank;
    int gems;
};

constexpr Payout kPowerPayouts[] = {{1, 2000}, {2, 1500}, {3, 1000}, {10, 500}, {kLastPaidBestKingRank, 200}};
constexpr Payout kStarPayouts[] = {{1, 1000}, {3, 600}, {kLastPaidPveRank, 300}};

int storyStars(Player& player) {
    int stars = 0;
    for (const auto& [number, chapter] : player.state<StoryProgress>().chapters) stars += chapter.stars();
    return stars;
}

// Holds what sets the two events apart, so that the board, the claim and the closing can share
// their code. result points to the member of EventProgress that keeps the contest's rank and
// received flag.
struct Contest {
    ActivityId id;
    GameOperateType claim;
    std::string_view rankPush;
    std::string_view valueName;
    EventProgress::Ranking EventProgress::*result;
    std::span<const Payout> payouts;
    int (*ownValue)(Player&);
    int (*valueOf)(const Rival&);
};

// A rival's stars are made up from level and id: level 10 with id 9 gives 6 * 10 + 2 = 62.
constexpr Contest kContests[] = {
    {ActivityId::BestKing, GameOperateType::ReceiveBestKing, "actBestKingRank", "battlePower", &EventProgress::bestKing,
     kPowerPayouts, battlePower, [](const Rival& rival) { return rival.power; }},
    {ActivityId::PveRank, GameOperateType::ReceivePveRank, "actPveRankRank", "pveStar", &EventProgress::pveRank,
     kStarPayouts, storyStars, [](const Rival& rival) { return 6 * rival.level + rival.id % 7; }},
};

const Contest* findContest(ActivityId id) {
    const Contest* contest = std::ranges::find(kContests, id, &Contest::id);
    return contest == std::end(kContests) ? nullptr : contest;
}

struct Standing {
    std::string name;
    int level;
    int value;
};

struct Board {
    std::vector<Standing> standings;
    int ownRank = 0;
};

Board boardOf(Player& player, const Contest& contest) {
    const Standing own{player.state<Role>().name, heroLevel(player), contest.ownValue(player)};
    std::vector<Standing> all;
    for (const Rival& rival : rivals(player.world())) {
        if (rival.level <= own.level) all.push_back({rival.name, rival.level, contest.valueOf(rival)});
    }
    std::ranges::stable_sort(all, std::greater(), &Standing::value);
    // The player goes ahead of rivals with an equal value. With rivals at 90, 70 and 50 and an own
    // value of 70, place is index 1 and the rank is 2. If no rival qualifies, place is the end and
    // the player comes last.
    const auto place = std::ranges::find_if(all, [&](const Standing& other) { return other.value <= own.value; });
    // Worked out before the insert, which may invalidate place.
    const int ownRank = static_cast<int>(place - all.begin()) + 1;
    all.insert(place, own);
    return {std::move(all), ownRank};
}

Json getActRankData(Player& player, const Json& body) {
    const Contest* contest = findContest(static_cast<ActivityId>(body["actId"].asInt()));
    if (!contest) return refuse(kNotDue);
    const Board board = boardOf(player, *contest);
    Json rows = Json::array();
    // The list stops at kBoardLength rows, but the player's own rank is sent beside it and may lie
    // further down.
    for (int rank = 1; rank <= kBoardLength && rank <= std::ssize(board.standings); ++rank) {
        const Standing& standing = board.standings[rank - 1];
        rows.push(Json::array({rank, standing.name, standing.level, standing.value}));
    }
    const Json own{{"rank", board.ownRank}, {std::string(contest->valueName), contest->ownValue(player)}};
    return {{"mineRank", own}, {"rankInfo", rows}};
}

Json receiveRankAward(Player& player, const Contest& contest) {
    const ActivityState state = player.world().state<EventCalendar>().stateOf(contest.id);
    if (state == ActivityState::Ended) return refuse(kClaimTooLate);
    EventProgress::Ranking& result = player.state<EventProgress>().*contest.result;
    // Finds the first row whose lastRank is not below the rank: for BestKing, rank 4 gives the row
    // {10, 500}. Beyond the last row it yields the end, and no award is due.
    const auto payout = std::ranges::lower_bound(contest.payouts, result.rank, {}, &Payout::lastRank);
    if (state != ActivityState::ReceivingAwards || payout == contest.payouts.end()) return refuse(kNotDue);
    // Rank 0 would match the first payout, so it needs its own refusal; closeRanking stores 1 or
    // more. The received flag is set last, so that a refused claim does not use it up.
    if (result.rank == 0 || std::exchange(result.received, true)) return refuse(kNotDue);
    return {{"award", grant(player, {{"Gold", payout->gems}})}};
}

}  // namespace

void closeRanking(Player& player, ActivityId id) {
    const Contest* contest = findContest(id);
    if (!contest) return;
    // The rank is fixed at this moment. Later changes in strength or stars do not alter the award,
    // although getActRankData goes on computing a fresh board.
    const int rank = boardOf(player, *contest).ownRank;
    (player.state<EventProgress>().*contest->result).rank = rank;
    player.push(contest->rankPush, {{"rank", rank}});
}

void installRankings(Registry& registry) {
    registry.on(SocketRequestType::GetActRankData, getActRankData);
    for (const Contest& contest : kContests) {
        // The captured reference stays valid for as long as the handler is registered, because
        // kContests has static storage.
        registry.on(contest.claim,
                    [&contest](Player& player, const Json&) { return receiveRankAward(player, contest); });
    }
}

}  // namespace sandbox
