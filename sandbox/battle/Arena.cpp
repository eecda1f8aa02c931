/*
 * Runs each player's own ladder against the world's rivals. As the rivals keep their order, the
 * player's rank alone fixes who stands where, and holderOf turns any rank into its holder for
 * offers, the board and fights. A fight is filed as a report first and moves the rank afterwards.
 * Apart from that, a repeating settlement timer records the rank reached and leaves an award
 * waiting until it is collected. Reports leave through the record requests and through the
 * ReportWanted fact.
 */
#include "sandbox/battle/Arena.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/Arena.h"
#include "net/rules/CBase64.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/commander/GeneStock.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Strength.h"
#include "sandbox/social/Chat.h"
#include "sandbox/world/MarchReports.h"
#include "sandbox/world/Neighbours.h"
#include "shell/rules/Text.h"
#include "social/rules/Mail.h"

namespace sandbox {
namespace {

constexpr int kRefused = 1;
constexpr int kNotOnOffer = 3;
constexpr int kCoolDownSeconds = 600;
constexpr int kSettlementSeconds = 2 * 24 * 3600;
constexpr int kVeteranRank = 31;

struct Report {
    int id;
    PvpReportType type;
    std::string target;
    int rankChange;
    std::string time;
    Json content;
    bool read = false;

    // The row for lists and pushes leaves out the content, which is sent only when a single report
    // is opened.
    Json row() const {
        return {{"id", id},         {"type", type},
                {"target", target}, {"rankChange", rankChange},
                {"time", time},     {"haveRead", read ? 1 : 0}};
    }
};

/// The player's own ladder: the rivals keep their order, and the player stands between two of them.
struct Arena {
    // A newcomer starts below every rival: with 50 rivals, at rank 51. A veteran starts at
    // kVeteranRank with an award already waiting.
    explicit Arena(Player& player)
        : rank(player.isVeteran() ? kVeteranRank : static_cast<int>(rivals(player.world()).size()) + 1),
          lastRank(rank),
          awardWaits(player.isVeteran()) {}

    // Must stay declared before lastRank, which the constructor initialises from it, since members
    // are initialised in order of declaration.
    int rank;
    int lastRank;
    bool awardWaits;
    int streak = 0;
    int total = kDailyChallenges;
    int used = 0;
    // Starts empty, and challengeInPvp refuses to fight until setPvpArmy has filled it.
    ArmyForm army{};
    Timer coolDown;
    Timer settlement;
    /// Newest first.
    std::vector<Report> reports;
    int lastReportId = 0;
};

int rewardOfRank(int rank) {
    // Rank 1 earns 99 and rank 31 earns 69; from rank 95 down it stays at 5.
    return std::max(5, 100 - rank);
}

Rival holderOf(Player& player, int rank) {
    const int own = player.state<Arena>().rank;
    if (rank == own)
        return {Json(player.id()).asInt(), player.state<Role>().name, heroLevel(player), battlePower(player)};
    // The rivals' list is counted from 0 and has no entry for the player, so ranks below the
    // player shift by one more. With the player at 31, rank 30 is index 29 and rank 32 is index
    // 30. The rank must lie between 1 and the number of rivals plus one.
    return rivals(player.world()).at(rank - (rank < own ? 1 : 2));
}

/// The champion, a few ranks ahead, and the player.
std::set<int> ranksOnOffer(int own) {
    // The set sorts the ranks and merges equal ones. Rank 31 offers 1, 21, 27, 30 and 31; rank 3
    // offers only 1, 2 and 3, as anything above the top is clamped to 1.
    std::set<int> ranks{1};
    for (const int ahead : {10, 4, 1, 0}) ranks.insert(std::max(1, own - ahead));
    return ranks;
}

Json offer(Player& player) {
    return Json::arrayOf(ranksOnOffer(player.state<Arena>().rank), [&](int rank) {
        const Rival holder = holderOf(player, rank);
        return Json::array({holder.id, rank, holder.name, holder.level, rewardOfRank(rank)});
    });
}

Combatant rivalCombatant(World& world, const Rival& rival) {
    const Neighbour* neighbour = findNeighbour(world, rival.name);
    // A rival who is also a neighbour fights with that neighbour's army; for any other, one is
    // made from the level and id.
    return {neighbour ? neighbour->army : armyOfLevel(rival.level, rival.id), plainStrength(world)};
}

Json side(const std::string& name, int level, const Casualties& casualties, const std::vector<GeneStruct>& genes) {
    return {{"name", name}, {"level", level}, {"loseArmy", armyFormJson(casualties.lost)}, {"gene", geneCounts(genes)}};
}

/// `result.mine` is the challenger's side.
void fileReport(Player& player, PvpReportType type, const Rival& rival, const FightResult& result, int rankChange) {
    // Decides which half of the result belongs to the player: `mine` when the player challenged,
    // `enemy` when the player was attacked.
    const bool challenged = type == PvpReportType::Challenged;
    const std::string& name = player.state<Role>().name;
    const Json own =
        side(name, heroLevel(player), challenged ? result.mine : result.enemy, player.state<GeneStock>().equipped());
    const Json other = side(rival.name, rival.level, challenged ? result.enemy : result.mine, {});
    const std::string time = GeneralMethod::getCurrentTime(true);
    // `won` speaks for the challenger, so comparing it with `challenged` tells whether the player
    // won: a lost attack by a rival has both false, and the player's name is entered.
    const Json content{{"attack", challenged ? own : other},
                       {"defend", challenged ? other : own},
                       {"time", time},
                       {"win", result.won == challenged ? name : rival.name},
                       {"process", result.document.toJson()}};

    Arena& arena = player.state<Arena>();
    // Ids start at 1 and are not reused after a deletion, which leaves 0 free to mean "from the
    // newest" in challengeRecord. Inserting at the front keeps them in descending order.
    arena.reports.insert(arena.reports.begin(), {++arena.lastReportId, type, rival.name, rankChange, time, content});
    player.push("newPvpReport", arena.reports.front().row());
}

void scheduleSettlement(Player& player) {
    player.state<Arena>().settlement = player.after(kSettlementSeconds, [&player] {
        Arena& arena = player.state<Arena>();
        // Fixes the rank the award is paid for, so fights after the settlement do not change it.
        arena.lastRank = arena.rank;
        // A flag and not a count: an award left uncollected until the next settlement is not added
        // to the new one.
        arena.awardWaits = true;
        // The timer fires once, so the next must be started here, or settlements would stop after
        // the first.
        scheduleSettlement(player);
        player.push("pvpAccountComplete", {{"nextAwardTime", kSettlementSeconds}});
    });
}

Json getPvpData(Player& player, const Json&) {
    const Arena& arena = player.state<Arena>();
    const Json own{{"army", armyFormJson(arena.army)},
                   {"couldReceive", arena.awardWaits ? 1 : 0},
                   {"cd", arena.coolDown.remaining()},
                   {"continuous", arena.streak},
                   {"lastRank", arena.lastRank},
                   {"rank", arena.rank},
                   {"total", arena.total},
                   {"used", arena.used}};
    return {{"challenge", offer(player)},
            {"mineInfo", own},
            {"nextAwardTime", arena.settlement.remaining()},
            {"openTime", 0},
            {"notRead", std::ranges::count(arena.reports, false, &Report::read)}};
}

/// The arena army is a copy: its monsters stay at home, and it suffers no losses.
Json setPvpArmy(Player& player, const Json& body) {
    const ArmyForm army = readArmyForm(body["mineMonster"]);
    if (!canField(player, army)) return refuse(kRefused);
    player.state<Arena>().army = army;
    return {};
}

Json getPvpBoardData(Player& player, const Json&) {
    Json rows = Json::array();
    // The player fills one of the places, so this needs at least kLeaderboardLength - 1 rivals.
    for (int rank = 1; rank <= kLeaderboardLength; ++rank) {
        const Rival holder = holderOf(player, rank);
        rows.push(Json::array({holder.id, rank, holder.name, holder.level, holder.power}));
    }
    return {{"rankBoard", rows}};
}

Json challengeInPvp(Player& player, const Json& body) {
    Arena& arena = player.state<Arena>();
    // Every refusal comes before the fight, so a refused request uses up no challenge.
    if (arena.used >= arena.total || arena.coolDown.isRunning() || !hasMonsters(arena.army)) return refuse(kRefused);
    const std::set<int> ranks = ranksOnOffer(arena.rank);
    // Looks for the target by id among the ranks on offer now, so a target from an outdated offer
    // is refused unless it is still within reach.
    const auto rank =
        std::ranges::find_if(ranks, [&](int at) { return holderOf(player, at).id == body["targetId"].asInt(); });
    // The offer includes the player's own rank, which must not be challenged.
    if (rank == ranks.end() || *rank == arena.rank) return refuse(kNotOnOffer);

    const Rival rival = holderOf(player, *rank);
    const FightResult result =
        fight(combatantOf(player, arena.army), rivalCombatant(player.world(), rival), player.random().next());
    // Filed while arena.rank still holds the old rank: winning at 31 against rank 27 reports a
    // change of 4. Moving the rank first would always report 0.
    fileReport(player, PvpReportType::Challenged, rival, result, result.won ? arena.rank - *rank : 0);
    ++arena.used;
    if (result.won) {
        ++arena.streak;
        arena.rank = *rank;
    } else {
        // Only a defeat starts the cool-down. The callback is empty because nothing has to happen
        // at its end; the running timer itself blocks the next challenge.
        arena.coolDown = player.after(kCoolDownSeconds, [] {});
    }
    player.emit(FightEnded{FightEnded::Kind::Arena, result.won});
    // Built after the rank has moved, so the new offer surrounds the new rank. After a defeat
    // newRank is -1.
    return {{"win", result.won ? 1 : 0},
            {"cdTime", arena.coolDown.remaining()},
            {"newRank", result.won ? arena.rank : -1},
            {"challenge", offer(player)},
            {"battleData", result.document.toJson()},
            {"award", grant(player, {{"Prestige", result.won ? 20 : 5}, {"Material_4", result.won ? 2 : 1}})}};
}

Json clearPvpCD(Player& player, const Json&) {
    Timer& coolDown = player.state<Arena>().coolDown;
    // The price depends on the seconds left, so it must be worked out and paid before the cancel.
    if (!payGems(player, coolDownPrice(coolDown.remaining()))) return refuse(kCannotAfford);
    coolDown.cancel();
    return {};
}

Json increasePvp(Player& player, const Json&) {
    Arena& arena = player.state<Arena>();
    // The limit from the VIP level is checked before paying, so a refusal costs no gems.
    if (!canBuyChallenge(arena.total, vipPrivileges(player).pvpChallenge)) return refuse(kRefused);
    if (!payGems(player, kChallengePrice)) return refuse(kCannotAfford);
    ++arena.total;
    return {};
}

Json recPvpAward(Player& player, const Json&) {
    Arena& arena = player.state<Arena>();
    // Reads and clears the flag in one step, so a second request finds no award and is refused.
    if (!std::exchange(arena.awardWaits, false)) return refuse(kRefused);
    return {{"award", grant(player, {{"Material_4", rewardOfRank(arena.lastRank)}})}};
}

Json challengeRecord(Player& player, const Json& body) {
    const std::vector<Report>& reports = player.state<Arena>().reports;
    const int maxId = body["maxId"].asInt();
    Json list = Json::array();
    for (const Report& report : reports) {
        // maxId is exclusive: 12 lists reports 11 and older, up to one page, while 0 starts at the
        // newest.
        if ((maxId == 0 || report.id < maxId) && list.size() < kMailPageSize) list.push(report.row());
    }
    // The total counts all reports kept, not just those on this page.
    return {{"total", reports.size()}, {"list", list}};
}

Json readChallengeRecord(Player& player, const Json& body) {
    std::vector<Report>& reports = player.state<Arena>().reports;
    const auto report = std::ranges::find(reports, body["id"].asInt(), &Report::id);
    if (report == reports.end()) return refuse(kRefused);
    report->read = true;
    // The content goes out as JSON text in Base64, not as a nested object.
    return {{"content", CBase64::Encode(report->content.dump())}};
}

Json deleteChallengeRecord(Player& player, const Json& body) {
    const auto erased = std::erase_if(player.state<Arena>().reports,
                                      [&](const Report& report) { return report.id == body["id"].asInt(); });
    // erase_if returns how many it removed, so an unknown id gives 0 and is refused.
    return erased ? Json() : refuse(kRefused);
}

/// The rivals next below attack, `count` times.
void beChallenged(Player& player, const Json& argument) {
    Arena& arena = player.state<Arena>();
    // A count that is missing or outside 1 to 50 means one attack.
    for (int i = 0; i < argument["count"].asIntIn(1, 50).value_or(1); ++i) {
        // At one past the number of rivals the player is last, and nobody below is left to attack.
        if (arena.rank > std::ssize(rivals(player.world()))) return;
        const Rival rival = holderOf(player, arena.rank + 1);
        const FightResult result =
            fight(rivalCombatant(player.world(), rival), combatantOf(player, arena.army), player.random().next());
        fileReport(player, PvpReportType::WasChallenged, rival, result, result.won ? -1 : 0);
        // The next round then meets the rival below the new rank.
        if (result.won) ++arena.rank;
    }
}

}  // namespace

void installArena(Registry& registry) {
    registry.onNewPlayer(scheduleSettlement);
    registry.onNewDay([](Player& player) {
        // This also ends the extra challenges bought with increasePvp, which raise the total for
        // the day only.
        player.state<Arena>().total = kDailyChallenges;
        player.state<Arena>().used = 0;
    });

    registry.onFact<ReportWanted>([](Player& player, const ReportWanted& wanted) {
        for (const Report& report : player.state<Arena>().reports) {
            // Arena reports count their ids on their own, so the id alone does not show that one
            // of them is meant.
            if (wanted.ofArena && report.id == wanted.id) wanted.content = report.content;
        }
    });

    registry.on(SocketRequestType::GetPvpData, getPvpData);
    registry.on(SocketRequestType::SetPvpArmy, setPvpArmy);
    registry.on(SocketRequestType::GetPvpBoardData, getPvpBoardData);
    registry.on(SocketRequestType::ChallengeInPvp, challengeInPvp);
    registry.on(SocketRequestType::ChallengeRecord, challengeRecord);
    registry.on(SocketRequestType::ReadChallengeRecord, readChallengeRecord);
    registry.on(SocketRequestType::DeleteChallengeRecord, deleteChallengeRecord);
    registry.on(GameOperateType::ClearPvpCD, clearPvpCD);
    registry.on(GameOperateType::IncreasePvp, increasePvp);
    registry.on(GameOperateType::RecPvpAward, recPvpAward);

    registry.cheat("arenaChallenged", beChallenged);
    // Ends the timer early, so the settlement takes the same path as one that falls due and
    // schedules the next.
    registry.cheat("arenaSettlement",
                   [](Player& player, const Json&) { player.state<Arena>().settlement.finishNow(); });
}

}  // namespace sandbox
