// The lucky draw, the gem wish and exploring.

#include "events/rules/Offers.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"

namespace sandbox {
namespace {

// Shared by the ten-fold draw and the ten-fold explore.
constexpr int kTenFold = 10;
/// That an explore leads on to the next level; from the last it leads back to the first.
constexpr double kAdvanceChance = 0.4;

// An award key and how many of it one find gives.
struct Find {
    const char* key;
    int number;
};

constexpr int kFindsPerLevel = 4;
// The row is the explore level less 1. Within a level the finds are picked by a random index, so
// repeating an entry would make it likelier.
constexpr Find kFinds[kExploreLevels][kFindsPerLevel] = {
    {{"R_Iron", 3000}, {"R_Oil", 3000}, {"R_Crystal", 2000}, {"Goods_4_3", 1}},
    {{"R_Virus", 3000}, {"Goods_3_1", 1}, {"Goods_4_4", 1}, {"Goods_4_5", 1}},
    {{"Goods_3_2", 1}, {"Goods_3_4", 1}, {"Goods_3_6", 1}, {"Monster_2_2", 10}},
    {{"Goods_3_3", 1}, {"Goods_3_7", 1}, {"Goods_4_6", 1}, {"Monster_4_3", 5}},
};

// Draws once or ten times. A type other than ten-fold is treated as a single draw, and the
// ten-fold draw leaves the free one unused.
Json drawAwardRandom(Player& player, const Json& body) {
    if (!isRunning(player, ActivityId::LuckyDraw)) return refuse(kClaimTooLate);
    const auto draw = [&] { return std::string(kDrawPrizes[player.random().below(kDrawPrizes.size())]); };

    if (static_cast<DrawType>(body["type"].asInt()) == DrawType::TenFold) {
        if (!payGems(player, kTenFoldDrawPrice)) return refuse(kCannotAfford);
        AwardMap prizes;
        // Counts equal prizes together: a prize drawn three times becomes one entry of 3, and the
        // whole is granted at once.
        for (int i = 0; i < kTenFold; ++i) ++prizes[draw()];
        return {{"award", grant(player, awardOf(prizes))}};
    }
    // The exchange returns whether the free draw was gone already, so the first single draw costs
    // nothing and later ones are paid for. A failed payment loses nothing, as the flag was set
    // before.
    const bool isPaid = std::exchange(player.state<EventProgress>().freeDrawUsed, true);
    if (isPaid && !payGems(player, kSingleDrawPrice)) return refuse(kCannotAfford);
    const std::string prize = draw();
    grant(player, {{prize, 1}});
    return {{"award", prize}};
}

Json goldWish(Player& player, const Json&) {
    if (!isRunning(player, ActivityId::GemWish)) return refuse(kClaimTooLate);
    EventProgress& progress = player.state<EventProgress>();
    if (progress.wishesMade >= progress.wishesAllowed) return refuse(kNotDue);
    // Price and range of gain depend on the wishes made so far, so the step has to be read before
    // the count goes up.
    const WishStep step = wishStep(progress.wishesMade);
    if (!payGems(player, step.price)) return refuse(kCannotAfford);

    const int gain = player.random().between(step.leastGain, step.mostGain);
    ++progress.wishesMade;
    // Keeps the price beside the gain, in the order that goldWishRecord sends them.
    progress.wishes.emplace_back(step.price, gain);
    return {{"spend", Json{{"Gold", step.price}}}, {"award", grant(player, {{"Gold", gain}})}};
}

Json goldWishRecord(Player& player, const Json&) {
    const auto row = [](const auto& wish) { return Json::array({wish.first, wish.second}); };
    return {{"record", Json::arrayOf(player.state<EventProgress>().wishes, row)}};
}

// Sends the whole table of finds with levels counted from 1, so the client shows what explore
// really draws from.
Json exploreConfig(Player&, const Json&) {
    Json rows = Json::array();
    for (int level = 1; level <= kExploreLevels; ++level) {
        for (const Find& find : kFinds[level - 1]) rows.push(Json::array({level, find.key, find.number}));
    }
    return {{"config", rows}};
}

/// A VIP explore searches the last level, and leaves the player's own as it is.
AwardList explore(Player& player, ExploreKind kind) {
    EventProgress& progress = player.state<EventProgress>();
    const bool isVip = kind == ExploreKind::Vip;
    AwardList found;
    for (int i = 0; i < (kind == ExploreKind::TenFold ? kTenFold : 1); ++i) {
        // Read anew on each turn, because an earlier turn of a ten-fold explore may have moved the
        // player to another level.
        const int level = isVip ? kExploreLevels : progress.exploreLevel;
        const Find& find = kFinds[level - 1][player.random().below(kFindsPerLevel)];
        found.emplace_back(find.key, find.number);
        progress.explorePrizes.push_back({find.key, find.number});
        // The remainder wraps the last level round: with four levels, 2 becomes 3 and 4 becomes 1.
        // A VIP explore makes no roll here.
        if (!isVip && player.random().chance(kAdvanceChance)) progress.exploreLevel = level % kExploreLevels + 1;
    }
    if (isVip) ++progress.vipExplores;
    return found;
}

// Refuses what is not on offer, takes the price, explores and then reports both the finds and the
// player's new standing.
Json exploreInAct(Player& player, const Json& body) {
    if (!isRunning(player, ActivityId::Explore)) return refuse(kClaimTooLate);
    EventProgress& progress = player.state<EventProgress>();
    const auto kind = static_cast<ExploreKind>(body["type"].asInt());
    // A price of 0 marks a kind that is not sold, which also stops numbers that the cast let
    // through.
    if (explorePrice(kind) == 0) return refuse(kNotDue);
    // The VIP level is the number of VIP explores allowed: at level 3 the fourth is refused.
    if (kind == ExploreKind::Vip && progress.vipExplores >= player.state<Role>().vip.level) return refuse(kNotDue);

    // The kind is tested first so that the exchange runs for a single explore only; otherwise a
    // ten-fold or VIP one would use up the free turn.
    const bool isFree = kind == ExploreKind::Single && std::exchange(progress.exploreFree, false);
    const Json spend = isFree ? Json::object() : Json{{"Gold", explorePrice(kind)}};
    if (!pay(player, spend)) return refuse(kCannotAfford);

    // Has to run before the reply is put together, which reads the level and the VIP count that it
    // changes. The record lists the finds one by one in the order they were made.
    const AwardList found = explore(player, kind);
    const auto row = [](const auto& prize) { return Json::array({prize.first, prize.second}); };
    return {{"spend", spend},
            {"award", grant(player, awardOf(found))},
            {"record", Json::arrayOf(found, row)},
            {"normalLevel", progress.exploreLevel},
            {"free", progress.exploreFree ? 1 : 0},
            {"vipTimes", progress.vipExplores}};
}

}  // namespace

void installGamesOfChance(Registry& registry) {
    registry.on(SocketRequestType::DrawAwardRandom, drawAwardRandom);
    registry.on(GameOperateType::GoldWish, goldWish);
    registry.on(GameOperateType::GoldWishRecord, goldWishRecord);
    registry.on(GameOperateType::ExploreConfig, exploreConfig);
    registry.on(SocketRequestType::ExploreInAct, exploreInAct);
    registry.cheat("wishes", [](Player& player, const Json& counts) {
        EventProgress& progress = player.state<EventProgress>();
        // A member that is not given keeps its present value, so either count can be set alone.
        progress.wishesMade = counts["made"].asInt(progress.wishesMade);
        progress.wishesAllowed = counts["allowed"].asInt(progress.wishesAllowed);
    });
}

}  // namespace sandbox
