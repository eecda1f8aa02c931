/*
 * Runs the normal and the super lucky draw, each with its own list of prizes. A draw is either
 * free or paid for with keys, and `taken` remembers which free ones are used up. The new day gives
 * the normal one back at once but only marks the super one as due. `describeDraws` then gives it
 * back when the role is next described.
 */
#include "sandbox/tasks/Draws.h"

#include <set>

#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "tasks/rules/Items.h"
#include "tasks/rules/LuckyDraw.h"

namespace sandbox {
namespace {

constexpr int kLevelTooLow = 1;

constexpr std::string_view kNormalPrizes[kDrawBoxCount] = {"Goods_1_2",  "Goods_1_12", "Goods_1_13",
                                                           "Goods_1_14", "Goods_2_5",  "Goods_3_4",
                                                           "Goods_4_3",  "Goods_4_4",  "Monster_2_2"};
constexpr std::string_view kSuperPrizes[kDrawBoxCount] = {"Goods_1_1",  "Goods_1_22", "Goods_2_2",
                                                          "Goods_2_7",  "Goods_3_2",  "Goods_3_7",
                                                          "Goods_3_12", "Goods_4_2",  "Monster_4_4"};

struct FreeDraws {
    std::set<DrawKind> taken;
    /// The client learns of a new free super draw only at a login, so it is not given any sooner.
    bool superDue = false;
};

Json draw(Player& player, DrawKind kind) {
    // A reference, so that the insertion below reaches the player's state.
    auto& taken = player.state<FreeDraws>().taken;
    const DrawOffer offer = drawOffer(kind, {.heroLevel = heroLevel(player),
                                             .vipLevel = player.state<Role>().vip.level,
                                             .freeDrawTaken = taken.contains(kind)});
    if (offer == DrawOffer::Locked) return refuse(kLevelTooLow);
    // The free draw is used up or the keys are paid before a prize is picked, so a refused draw
    // gives nothing.
    if (offer == DrawOffer::Free) {
        taken.insert(kind);
    } else if (!payGoods(player, kLuckyKey.type, kLuckyKey.code, keysPerDraw(kind))) {
        return refuse(kCannotAfford);
    }

    const auto& prizes = kind == DrawKind::Super ? kSuperPrizes : kNormalPrizes;
    const int won = player.random().below(kDrawBoxCount);
    Json others = Json::array();
    // Lists the other boxes, starting after the one won and going round past the end. With nine
    // boxes and box 7 won, they are 8, 0, 1 and so on up to 6.
    for (int step = 1; step < kDrawBoxCount; ++step) others.push(prizes[(won + step) % kDrawBoxCount]);
    grant(player, {{std::string(prizes[won]), 1}});
    return {{"getGoods", prizes[won]}, {"otherGoods", others}};
}

void describeDraws(Player& player, Json& role) {
    FreeDraws& draws = player.state<FreeDraws>();
    // Must come before the two flags are set below. The exchange clears the mark as it reads it,
    // so a second description on the same day does not give the draw back again.
    if (std::exchange(draws.superDue, false)) draws.taken.erase(DrawKind::Super);
    role.set("luckyDrawToday", draws.taken.contains(DrawKind::Normal) ? 1 : 0);
    role.set("superDrawToday", draws.taken.contains(DrawKind::Super) ? 1 : 0);
}

}  // namespace

void installDraws(Registry& registry) {
    registry.onRole(describeDraws);
    registry.on(GameOperateType::LuckyDrawNormal,
                [](Player& player, const Json&) { return draw(player, DrawKind::Normal); });
    registry.on(GameOperateType::LuckyDrawSuper,
                [](Player& player, const Json&) { return draw(player, DrawKind::Super); });
    registry.onNewDay([](Player& player) {
        FreeDraws& draws = player.state<FreeDraws>();
        draws.taken.erase(DrawKind::Normal);
        // An unused free draw stays free and needs no mark. If the role is not described for
        // several days, the kind is still in `taken` and the mark simply stays.
        draws.superDue = draws.taken.contains(DrawKind::Super);
    });
}

}  // namespace sandbox
