/*
 * Checks the server's record of a player: wallet, energy, monster pool and the language of system
 * mail. Payments and armies are taken whole or refused with nothing changed, which the tests show
 * by a later success that needs the full amount. The clock is virtual, so energy recovers by exact
 * steps.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "sandbox/base/Energy.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/social/Mailbox.h"
#include "tests/support/SandboxWorld.h"

namespace sandbox {
namespace {

class PlayerState : public testing::Test, protected test::SandboxWorld {
protected:
    PlayerState() : SandboxWorld(PlayerKind::New) { engine::Clock::useVirtualTime(1000); }
    ~PlayerState() override { engine::Clock::useSystemTime(); }
};

TEST_F(PlayerState, APriceIsPaidWholeOrNotAtAll) {
    Wallet& wallet = player.state<Wallet>() = {{100, 0, 0}, 10, {{{4, 3}, 2}}};
    // Each price breaks one rule: 11 gems where 10 are held, a negative amount, a name that is no
    // currency even at zero, and goods not owned. The 50 iron must not be lost, since all 100 are
    // spent below.
    for (const Json& price : {Json{{"R_Iron", 50}, {"Gold", 11}}, Json{{"Gold", -5}}, Json{{"Exp", 0}},
                              Json{{"R_Iron", 50}, {"Goods_4_4", 1}}}) {
        EXPECT_FALSE(pay(player, price)) << price.dump();
    }
    EXPECT_TRUE(pay(player, {{"R_Iron", 100}, {"Gold", 4}, {"Goods_4_3", 2}}));
    EXPECT_EQ(wallet.resources, ResourcesData());
    EXPECT_EQ(wallet.gems, 6);
    EXPECT_EQ(wallet.count(4, 3), 0);
}

TEST(SystemMail, IsWordedInTheLanguageOfTheCountryTheClientGave) {
    // Codes are matched in capitals, so ru falls back to index 0 just as unknown or empty codes
    // do.
    const std::pair<std::string_view, std::size_t> cases[] = {{"US", 0}, {"", 0},   {"FR", 0}, {"CN", 1}, {"TW", 2},
                                                              {"HK", 2}, {"DE", 3}, {"AT", 3}, {"RU", 4}, {"ru", 0}};
    for (const auto& [country, language] : cases) EXPECT_EQ(wordingIndex(country), language) << country;
}

TEST_F(PlayerState, EnergyRecoversUpToTheCeiling) {
    Energy& energy = player.state<Energy>();
    EXPECT_FALSE(energy.spend(21));
    EXPECT_TRUE(energy.spend(2));
    engine::Clock::advance(1000);
    // Spending again must not restart the recovery under way. A point takes 1800 seconds, so 1000
    // + 2700 = 3700 give 2 points and 100 seconds towards the next, leaving 1700.
    EXPECT_TRUE(energy.spend(1));
    EXPECT_EQ(energy.collect(), 0);

    engine::Clock::advance(2700);
    EXPECT_EQ(energy.collect(), 2);
    EXPECT_EQ(energy.secondsToNextPoint(), 1700);
    engine::Clock::advance(99'999);
    // Three points were spent and two are back, so the long wait adds one, and a full store has no
    // countdown.
    EXPECT_EQ(energy.collect(), 1);
    EXPECT_EQ(energy.secondsToNextPoint(), 0);
}

TEST_F(PlayerState, AnArmyIsTakenWholeOrNotAtAll) {
    using Slots = std::vector<MonsterStruct>;
    MonsterPool pool;
    pool.give({1, 1, 15});
    // Slots of one kind are added up: 8 + 8 exceeds the 15 held. A negative count may not offset
    // an excessive one, and an unknown kind is refused.
    for (const Slots& army : {Slots{{1, 1, 8}, {1, 1, 8}}, Slots{{1, 1, 20}, {1, 1, -9}}, Slots{{7, 1, 1}}}) {
        EXPECT_FALSE(pool.take(army));
    }
    // The empty slot is skipped, and 15 - 13 leaves 2 healthy. Of the 10 then lost, 8 are kept as
    // wounded, so the cure brings 2 + 8 = 10.
    EXPECT_TRUE(pool.take(Slots{{1, 1, 8}, {}, {1, 1, 5}}));
    pool.addWounded(Slots{{1, 1, 10}, {}});
    EXPECT_THAT(pool.stacks(), testing::ElementsAre(PlayerMonsterStruct{1, 1, 2, 8}));
    pool.cure(1, 1);
    EXPECT_EQ(pool.healthy(1, 1), 10);
}

}  // namespace
}  // namespace sandbox
