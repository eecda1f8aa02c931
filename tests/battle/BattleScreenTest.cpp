/*
 * Checks what the battle screen shows against what the server's rules decide, and which chapters
 * of the story are open. The screen tests open a live fight or a replay from a JSON document, step
 * the director by hand, and then read nodes by name from the scene. Battle and result live in the
 * global director, so a test that opens several fights in a row has to clear or close one before
 * it opens the next. The chapter test needs no scene and calls the rules directly.
 */
#include "battle/Screens.h"
#include "battle/fight/BattleLayer.h"
#include "battle/rules/Campaign.h"
#include "engine/scene/Pictures.h"
#include "engine/widgets/Button.h"
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/battle/StoryLevels.h"
#include "shell/Awards.h"
#include "tests/support/Battles.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/SandboxWorld.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// The lookups ask the director anew on each call, because battle and result come and go during a
// test. result() gives null until a result is shown, while battle() dereferences the instance and
// so needs an open fight.
class BattleScreen : public test::PlayerTest {
protected:
    BattleScreen() {
        hero.setNewBieGuide(NewbieGuideStage::Finished);
        pictures::loadSheet("effects.plist");
    }

    // Steps whole frames of 0.05 s. Counting from half a frame keeps float rounding from adding or
    // dropping one: for 0.1 s, passed is 0.025 and 0.075, which makes two updates, and 0.125 ends
    // the loop.
    static void play(float seconds) {
        constexpr float kFrame = 0.05f;
        for (float passed = kFrame / 2; passed < seconds; passed += kFrame) Director::get().update(kFrame);
    }
    static Node* result() { return Director::get().scene().child("result"); }
    static Node& battle() { return *BattleLayer::getInstance(); }

    /// What the plate under a stack reads; 0 when there is none to see.
    static int countUnder(const std::string& stack) {
        // Plates share one name, so the one that belongs to a stack is found by its position,
        // which must equal the stack's exactly.
        for (const Node* plate : battle().children()) {
            if (plate->name() != "num_spr" || plate->position() != battle().child(stack)->position()) continue;
            return plate->isVisible() ? std::stoi(shownTexts(*plate).at(0)) : 0;
        }
        return 0;
    }

    /// Two stacks that go on for all forty rounds.
    static Json longFight() { return test::uneventful({test::sideWith({0}), test::sideWith({0})}).toJson(); }
};

TEST_F(BattleScreen, TheCountsEndAtTheServersSurvivors) {
    test::SandboxWorld server(sandbox::PlayerKind::Veteran);
    const ArmyForm army{{{1, 3, 120}, {2, 3, 90}, {3, 2, 140}, {4, 3, 100}, {}, {2, 1, 30}}};
    for (const int chapter : {3, 6}) {
        const auto enemy = sandbox::wildCombatant(server.world, sandbox::storyLevel(server.world, chapter, 8)->army);
        const auto fight = sandbox::fight(sandbox::combatantOf(server.player, army), enemy, chapter);
        // The two chapters are picked to cover both outcomes, a victory in 3 and a defeat in 6. If
        // the rules shift either one, the test stops here instead of checking the same outcome
        // twice.
        ASSERT_EQ(fight.won, chapter == 3);

        openLiveBattle(GameOverType::Story, {{"win", fight.won}, {"battleData", fight.document.toJson()}}, {});
        // The result hides the counts under its dim, so they are read in the last frame before it.
        std::vector<std::pair<int, int>> shown(kArmySlots);
        // The counts are read before each step, so when the result appears, shown still holds the
        // frame before it. The cap of 20,000 frames is 1,000 s of play and ends the loop if no
        // result ever comes.
        for (int frames = 0; !result() && frames < 20000; ++frames) {
            for (int slot = 0; slot < kArmySlots; ++slot) {
                shown[slot] = {countUnder(fmt::format("own{}", slot + 1)),
                               countUnder(fmt::format("enemy{}", slot + 1))};
            }
            play(0.05f);
        }
        ASSERT_TRUE(result());
        for (int slot = 0; slot < kArmySlots; ++slot) {
            EXPECT_EQ(shown[slot].first, fight.mine.survivors[slot].count);
            EXPECT_EQ(shown[slot].second, fight.enemy.survivors[slot].count);
            // With the result up the plates are hidden, which countUnder reports as 0. This is why
            // the counts could not be read after the loop.
            EXPECT_EQ(countUnder(fmt::format("own{}", slot + 1)), 0);
        }
        // Without this the first chapter's result would still be found, and the second chapter's
        // loop would end before its first frame.
        Director::get().scene().removeChildren();
    }
}

TEST_F(BattleScreen, SkippingIsOfferedLateInALiveFightAndAtOnceInAReplay) {
    openLiveBattle(GameOverType::Arena, {{"battleData", longFight()}}, {});
    // 34 frames without the button, then 4 more with it, so it has to appear between 1.7 s and 1.9
    // s.
    play(1.7f);
    EXPECT_FALSE(battle().child("skip")->isVisible());
    play(0.2f);
    EXPECT_TRUE(battle().child("skip")->isVisible());
    battle().remove();

    // No frame is played after this, so the button must be visible from the moment the replay
    // opens. Clicking it closes the battle and leaves no result behind.
    openBattleReplay(longFight(), {}, {});
    auto& skip = *battle().child<engine::Button>("skip");
    EXPECT_TRUE(skip.isVisible());
    skip.click();
    EXPECT_FALSE(BattleLayer::getInstance());
    EXPECT_FALSE(result());
}

TEST_F(BattleScreen, EachKindOfFightHasItsOwnResult) {
    // shown and absent are compared with whole texts, so an absent "0" rules out a label that
    // reads just 0, not one that contains the digit. The lost gene fight has 23 Exp in its reply,
    // yet 23 must not appear.
    const struct {
        GameOverType type;
        const char* reply;
        std::string shown;
        std::string absent;
        bool hasSpoils = true;
    } cases[] = {
        {GameOverType::Arena, R"({"win": 0, "award": {"Prestige": 17}})", "17", tr("L_zdsbky")},
        {GameOverType::UnionCopy, R"({"win": 1, "star": 99, "award": {"Exp": 23}})", "23", tr("L_zdsb")},
        {GameOverType::GeneCopy, R"({"win": 0, "award": {"Exp": 23}})", tr("L_zdsbky"), "23", false},
        {GameOverType::GeneCopy, R"({"win": 1, "gene": [77, 2, 3, 1], "chip": [1, 1, 1]})",
         GeneralMethod::getAwardName("Gene_2_3_1"), GeneralMethod::getAwardName("GeneChip_1_1_1")},
        // No spoils, no band for them.
        {GameOverType::Arena, R"({"win": 0, "award": {}})", tr("L_define"), "0", false},
        {GameOverType::Story, R"({"win": 1, "star": 2})", tr("L_define"), "0", false},
    };
    for (const auto& [type, reply, shown, absent, hasSpoils] : cases) {
        openLiveBattle(type, json(reply), {});
        play(0.1f);
        ASSERT_TRUE(result()) << reply;
        EXPECT_THAT(shownTexts(*result()), AllOf(Contains(shown), Not(Contains(absent)))) << reply;
        EXPECT_EQ(result()->child("rewards") != nullptr, hasSpoils) << reply;
        // Closing the result must take the battle with it, which also leaves the scene clear for
        // the next case.
        result()->child<engine::Button>("close")->click();
        EXPECT_FALSE(BattleLayer::getInstance() || result());
    }
}

TEST_F(BattleScreen, AStoryOrGeneVictoryOffersTheCureWhileAnyMonsterIsWounded) {
    const struct {
        GameOverType type;
        const char* reply;
        bool offersCure;
    } cases[] = {
        {GameOverType::Story, R"({"win": 1, "star": 3})", true},
        {GameOverType::GeneCopy, R"({"win": 1, "material": [4]})", true},
        {GameOverType::Story, R"({"win": 0})", false},
        {GameOverType::Arena, R"({"win": 1, "award": {"Prestige": 17}})", false},
        {GameOverType::UnionCopy, R"({"win": 1, "star": 3, "award": {"Exp": 23}})", false},
    };
    // The hint is about the player's wounded, wherever they were hurt: a gene dungeon fight itself wounds none.
    for (const bool wounded : {false, true}) {
        // Only the last number differs, 4 wounded against 0, so any change in the hint comes from
        // that alone.
        monsters.initPlayerData(json(wounded ? "[[1, 1, 20, 4]]" : "[[1, 1, 20, 0]]"));
        for (const auto& [type, reply, offersCure] : cases) {
            openLiveBattle(type, json(reply), {});
            play(0.1f);
            ASSERT_TRUE(result()) << reply;
            // The count is compared with a bool, so the hint must appear exactly once or not at
            // all; showing it twice fails too.
            EXPECT_EQ(std::ranges::count(shownTexts(*result()), tr("L_bdssts")), wounded && offersCure)
                << reply << " wounded: " << wounded;
            result()->child<engine::Button>("close")->click();
        }
    }
}

TEST(ChapterMap, ChaptersOpenOneAfterAnother) {
    // The third number decides: 15 keeps chapter 2 shut even beside a 45, while 16 opens it even
    // beside a 16. With no summary at all, chapter 1 is open.
    const struct {
        std::vector<ChapterData> summary;
        int lastOpen;
    } cases[] = {{{}, 1}, {{{1, 45, 15}}, 1}, {{{1, 16, 16}}, 2}, {{{1, 48, 16}, {2, 9, 5}}, 2}};
    for (const auto& [summary, lastOpen] : cases) {
        EXPECT_TRUE(isChapterOpen(summary, lastOpen));
        EXPECT_FALSE(isChapterOpen(summary, lastOpen + 1));
        EXPECT_EQ(currentChapter(summary, 8), lastOpen);
    }
    // 8 is the last chapter here, so finishing it, or an id far beyond it, must not lead to a
    // ninth.
    for (const int id : {8, 1000}) EXPECT_EQ(currentChapter(std::vector<ChapterData>{{id, 48, 16}}, 8), 8);
}

}  // namespace
}  // namespace game
