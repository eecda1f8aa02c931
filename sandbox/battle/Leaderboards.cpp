/*
 * Ranks the player by battle power or campaign stars among scripted rivals and answers with one
 * page of the board. The rivals come from a table of the world, while each request builds and
 * sorts a board of its own and puts the player into it.
 */
#include <algorithm>

#include "battle/rules/Arena.h"
#include "sandbox/base/Role.h"
#include "sandbox/battle/Arena.h"
#include "sandbox/battle/StoryProgress.h"
#include "sandbox/production/Strength.h"
#include "sandbox/world/Neighbours.h"

namespace sandbox {
namespace {

struct Cast {
    explicit Cast(World& world) {
        constexpr int kFirstSettlerId = 700'001;
        std::set<std::string> names;
        const auto add = [&](int id, const Neighbour& who) {
            // The first holder of a name keeps it, so neighbours, added first, win over settlers.
            if (names.insert(who.name).second) rivals.push_back({id, who.name, who.level, who.power});
        };
        for (const Neighbour& neighbour : neighbours(world)) add(Json(neighbour.id).asInt(), neighbour);
        // A page more than the board's length lets a page that starts at the last rank be full.
        // The settlers' places form a grid 50 wide: i = 0 is at (1, 1), i = 50 at (1, 16).
        for (int i = 0; i < 2000 && std::ssize(rivals) < kLeaderboardLength + kLeaderboardPage; ++i) {
            add(kFirstSettlerId + i, settlerAt(world, {1 + i % 50 * 12, 1 + i / 50 * 15}));
        }
        std::ranges::stable_sort(rivals, std::greater(), &Rival::power);
    }

    std::vector<Rival> rivals;
};

struct Standing {
    std::string name;
    int level;
    int value;
};

/// One page of a board on which the player stands among the rivals by `ownValue`.
Json page(Player& player, int startIndex, int ownValue, int (*valueOf)(const Rival&), Json& own) {
    std::vector<Standing> board;
    for (const Rival& rival : rivals(player.world())) board.push_back({rival.name, rival.level, valueOf(rival)});
    std::ranges::stable_sort(board, std::greater(), &Standing::value);
    // The player goes ahead of equals: with rivals at 90, 70 and 50, a value of 70 takes rank 2.
    // The rank is set before the insertion, which makes the iterator invalid.
    const auto place = std::ranges::find_if(board, [&](const Standing& other) { return other.value <= ownValue; });
    own.set("rank", place - board.begin() + 1);
    board.insert(place, {player.state<Role>().name, heroLevel(player), ownValue});

    Json rows = Json::array();
    const int first = std::clamp(startIndex, 1, kLeaderboardLength);
    for (int rank = first; rank < first + kLeaderboardPage && rank <= std::ssize(board); ++rank) {
        const Standing& standing = board[rank - 1];
        rows.push(Json::array({rank, standing.name, standing.level, standing.value}));
    }
    return rows;
}

Json battlePowerRank(Player& player, const Json& body) {
    const int power = battlePower(player);
    Json own{{"battlePower", power}};
    const Json rows = page(
        player, body["startIndex"].asInt(), power, [](const Rival& rival) { return rival.power; }, own);
    return {{"mineRank", own}, {"rankInfo", rows}};
}

Json pveStarRank(Player& player, const Json& body) {
    int stars = 0;
    for (const auto& [number, chapter] : player.state<StoryProgress>().chapters) stars += chapter.stars();
    Json own{{"pveStar", stars}};
    // This call also writes the rank into `own`, so it must come before the reply is built. A
    // rival of level 10 with id 700001 has 6 * 10 + 1 = 61 stars.
    const Json rows = page(
        player, body["startIndex"].asInt(), stars, [](const Rival& rival) { return 6 * rival.level + rival.id % 7; },
        own);
    return {{"mineInfo", own}, {"rankInfo", rows}};
}

}  // namespace

const std::vector<Rival>& rivals(World& world) {
    return world.table<Cast>().rivals;
}

void installLeaderboards(Registry& registry) {
    registry.on(SocketRequestType::BattlePowerRank, battlePowerRank);
    registry.on(SocketRequestType::PveStarRank, pveStarRank);
}

}  // namespace sandbox
