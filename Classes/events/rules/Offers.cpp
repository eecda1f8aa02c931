/*
 * Works out what the event screens display: fixed award lists and prices, the timing of the draw's
 * highlight, and the prizes in a reply. The functions keep no state between calls.
 */
#include "events/rules/Offers.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

AwardList newPlayerGift() {
    return {{"Monster_1_3", 1}, {"Monster_4_3", 1}, {"Goods_3_13", 1}};
}

AwardList reinforcements() {
    return {{"Monster_1_2", 30}, {"Monster_2_2", 20}, {"Monster_3_2", 10}, {"Monster_4_2", 10}};
}

std::string BreedingGoal::rewardKey() const {
    return fmt::format("Monster_{}_{}", type, level + 1);
}

// Holds the level bred, not that of the reward: {1, 2} gives "1-2-5", while its reward key is
// "Monster_1_3".
std::string BreedingGoal::record() const {
    return fmt::format("{}-{}-{}", type, level, kBreedingReward);
}

AwardList rechargeReward(RechargeTier tier) {
    switch (tier) {
        case RechargeTier::AnyToday: return {{"Goods_4_6", 1}};
        case RechargeTier::LargeToday: return {{"Goods_4_6", 2}};
        case RechargeTier::Total: return {{"Goods_3_16", 5}, {"Goods_4_7", 1}};
    }
    return {};
}

// Both cells must lie in 0 to 9. From 2 to 7, the lap ends back on 2 and five more steps run
// through 3 to 7. From 2 to 4 is only 2 ahead, so the run-out takes 12 steps and (2 + 12) % 10
// ends on 4.
std::vector<SpinStep> spinSteps(int current, int target) {
    constexpr int kCells = kDrawPrizes.size();
    constexpr float kPace = 1.2f;
    constexpr float kSlowSeconds = 0.3f;
    // A target this near, or behind, is reached by going round once more.
    constexpr int kTooNear = 3;

    std::vector<SpinStep> steps;
    float wait = kSlowSeconds;
    for (int i = 1; i <= kCells; ++i, wait /= kPace) steps.push_back({wait, (current + i) % kCells});

    const int ahead = target - current;
    const int runOut = ahead > kTooNear ? ahead : ahead + kCells;
    wait = ahead > kTooNear ? 0.2f : 0.15f;
    for (int i = 1; i <= runOut; ++i) {
        steps.push_back({wait, (current + i) % kCells});
        // The test precedes the multiplication, so the wait passes the limit once and then stays:
        // 0.2, 0.24, 0.288, 0.3456, 0.3456.
        if (wait < kSlowSeconds) wait *= kPace;
    }
    return steps;
}

WishStep wishStep(int wishesMade) {
    constexpr std::array<WishStep, 5> kSteps{
        {{50, 61, 110}, {100, 121, 220}, {200, 241, 440}, {500, 561, 800}, {1000, 1101, 1600}}};
    // The max keeps a negative count from becoming a huge unsigned number. After 7 wishes, 7 % 5
    // picks the third step, priced 200.
    return kSteps[std::max(wishesMade, 0) % kSteps.size()];
}

int explorePrice(ExploreKind kind) {
    switch (kind) {
        case ExploreKind::Single: return 28;
        case ExploreKind::TenFold: return 280;
        case ExploreKind::Vip: return 108;
    }
    return 0;
}

std::vector<ExplorePrize> readExplorePrizes(const engine::Json& record) {
    std::vector<ExplorePrize> prizes;
    for (const engine::Json& prize : record.items()) {
        // Only the first member of an object is read; further ones are ignored.
        if (const auto members = prize.members(); !members.empty()) {
            prizes.push_back({members.front().key, members.front().value.asInt()});
        } else if (prize[0].isString()) {
            prizes.push_back({prize[0].asString(), prize[1].asInt()});
        }
    }
    return prizes;
}

AwardList AwardData::awards() const {
    AwardList all{{"Gold", gems}, {"Goods_4_3", badges}, {"Goods_4_4", books}, {"Goods_1_1", boosts}};
    // The road's level 5, {5, 5, 3, 0, 0}, keeps 5 of "Gold" and 3 of "Goods_4_3".
    std::erase_if(all, [](const auto& award) { return award.second == 0; });
    return all;
}

}  // namespace game
