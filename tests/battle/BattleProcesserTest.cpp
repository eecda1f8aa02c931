/*
 * Drives `BattleProcesser` without graphics: the fixture's callbacks log what would be shown and
 * hold back the end of an animation until the test releases it. Playback moves on when that
 * completion is called, which lets a test skip or destroy the fight in between. The expected logs
 * thus fix the order of actions, round displays and endings.
 */
#include "battle/BattleProcesser.h"

#include <gmock/gmock.h>

#include "battle/Zombie.h"
#include "tests/support/Battles.h"

namespace game {
namespace {

using testing::ElementsAre;

/// An opening strike and two attacks wipe out an enemy, who hits back once.
BattleProcessData shortFight() {
    BattleUnit strong = test::sturdyUnit();
    // Ten monsters at 500 deal 5000 of the enemy's 10000 health. The strike takes one monster, the
    // first attack five more, and the second finishes the rest.
    strong.attack = 500;
    return test::uneventful({test::sideWith({0}, strong), test::sideWith({1}), AttackForceEnum::Own, true});
}

class Playback : public testing::Test {
protected:
    // `pending` is emptied before the call, because the completion may start the next animation
    // and store a new one there. Clearing it afterwards would lose that one.
    void finishAnimations() {
        while (pending) std::exchange(pending, {})();
    }

    std::vector<std::string> shown;
    std::function<void()> pending;
    Node field;
    // Declared last and so destroyed first, while the members its callbacks write to still exist.
    // It is optional so that a test can end it early.
    std::optional<BattleProcesser> processer{BattleProcesser::Screen{
        .refreshRoundDisplay = [this](int round, int total) { shown.push_back(fmt::format("{}/{}", round, total)); },
        .playAnimate =
            [this](Zombie* attacker, std::span<const ZombieHit> hits, std::function<void()> done) {
                // A null attacker stands for the opening strike, which no single monster carries
                // out.
                shown.push_back(fmt::format("{} leaves {}", attacker ? "attack" : "strike", hits[0].target.count()));
                pending = std::move(done);
            },
        .showGameOverLayer = [this] { shown.emplace_back("over"); },
        .stopForGuide = [this] { shown.emplace_back("guide"); },
    }};
};

TEST_F(Playback, ShowsEachActionAndEndsOnTheLastRoundPlayed) {
    ASSERT_TRUE(processer->initBattleDataFromServer(shortFight().toJson(), field));
    EXPECT_TRUE(processer->zombie(AttackForceEnum::Own, 0).isMirrored());
    EXPECT_FALSE(processer->zombie(AttackForceEnum::Enemy, 0).isVisible());

    processer->startAttack();
    finishAnimations();
    // Starting once more must not show the ending twice.
    processer->startAttack();
    EXPECT_THAT(shown, ElementsAre("strike leaves 9", "attack leaves 4", "attack leaves 10", "2/40", "attack leaves 0",
                                   "over"));
}

TEST_F(Playback, NothingFollowsASkipEvenDuringTheOpeningStrike) {
    processer->initBattleDataFromServer(shortFight().toJson(), field);
    processer->startAttack();
    processer->setHaveJumpPlay(true);
    finishAnimations();
    EXPECT_THAT(shown, ElementsAre("strike leaves 9"));
}

TEST_F(Playback, AnAnimationMayOutliveTheFight) {
    processer->initBattleDataFromServer(shortFight().toJson(), field);
    processer->startAttack();
    // The completion in `pending` is still called after this, so it must not touch the destroyed
    // object.
    processer.reset();
    finishAnimations();
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Playback, AMalformedDocumentGoesStraightToTheResult) {
    // The fight needs a second round, so a limit of one leaves it undecided.
    EXPECT_FALSE(processer->initBattleDataFromServer(shortFight().toJson().set("round", 1), field));
    processer->startAttack();
    EXPECT_THAT(shown, ElementsAre("over"));
}

TEST_F(Playback, ThePrologueHandsOverToTheGuide) {
    const BattleSide side = test::sideWith({0, 1});
    processer->initBattleDataFromServer(test::uneventful({side, side}).toJson(), field, BattleMode::Tutorial);
    processer->startAttack();
    finishAnimations();
    EXPECT_THAT(shown, ElementsAre(testing::_, testing::_, testing::_, "guide"));
}

}  // namespace
}  // namespace game
