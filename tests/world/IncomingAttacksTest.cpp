/*
 * Checks the popup that lists incoming attacks against the attack data held by the time
 * controller. The fixture loads made-up attacks, steps the scheduler by hand and reads rows from
 * the texts on show, so the countdowns do not depend on real time. One test covers scrolling and
 * calling off among many attacks, the other the closing of the popup.
 */
#include <gmock/gmock.h>

#include "engine/core/Scheduler.h"
#include "engine/widgets/TableView.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "tests/support/DeviceTest.h"
#include "world/Screens.h"
#include "world/marches/BeAttackedDetailLayer.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class IncomingAttacks : public test::DeviceTest {
protected:
    /// Attack n (from 1) is by "Raider n" and arrives in 1000 + n seconds, but attack 1 in `first` seconds.
    explicit IncomingAttacks(int count = 1000, int first = 1001) {
        Json rows = Json::array();
        for (int n = 1; n <= count; ++n) {
            // The second value picks the target: odd attacks march on a resource point, even ones
            // on the base.
            rows.push(Json::array({n, n % 2, fmt::format("Raider {}", n), 3, 4, n == 1 ? first : 1000 + n}));
        }
        timers.initBeAttackData(rows);
    }
    // The controller is a shared instance that outlives the fixture, so its attacks would
    // otherwise reach the next test.
    ~IncomingAttacks() override { timers.clearBeAttackData(); }

    static void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) Scheduler::main().update(1);
    }
    static TableView* table(const Node& node) {
        // Searches depth first and gives null if there is no table. The cast is needed because the
        // walk goes through const nodes while the caller scrolls the result.
        if (auto* found = dynamic_cast<TableView*>(const_cast<Node*>(&node))) return found;
        for (const Node* child : node.children()) {
            if (auto* found = table(*child)) return found;
        }
        return nullptr;
    }
    /// The row's text and time, as shown.
    static std::string row(int n) {
        const auto texts = shownTexts();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // The space after the number keeps Raider 1 from matching Raider 10. The time is the
            // second text after the name, and the distance check keeps that access in range.
            if (it->starts_with(fmt::format("Raider {} ", n)) && texts.end() - it > 2) return *it + " | " + it[2];
        }
        return {};
    }

    TimeController& timers = TimeController::getInstence();
};

TEST_F(IncomingAttacks, OnlyTheRowsInViewExistAndEachShowsItsTimeWhenItComesIntoView) {
    openIncomingAttacks();
    ASSERT_TRUE(BeAttackedDetailLayer::getInstance());
    EXPECT_LT(shownTexts().size(), 40u);
    EXPECT_THAT(row(1), HasSubstr("marching on your resource point (3,4). | " + ui::countdownText(1001)));
    EXPECT_THAT(row(2), HasSubstr("your base (3,4). | " + ui::countdownText(1002)));
    EXPECT_EQ(row(1000), "");

    pass(5);
    EXPECT_THAT(row(1), HasSubstr(ui::countdownText(996)));
    // Attack 2 is called off after 5 seconds, at 1002 - 5 = 997, and must stay there while attack
    // 1 goes on to 994.
    timers.deletePieceBeAttackData(2);
    pass(2);
    EXPECT_THAT(row(1), HasSubstr(ui::countdownText(994)));
    EXPECT_THAT(row(2), HasSubstr(ui::countdownText(997))) << "a called-off attack keeps its last time";

    // Cells count from 0, so 999 is attack 1000, due in 2000 - 7 = 1993 seconds. The called-off
    // attack still has its cell, or the index would be one less.
    table(Director::get().scene())->scrollToCell(999);
    EXPECT_THAT(row(1000), HasSubstr(ui::countdownText(1993))) << "the rows out of view were counted down too";
    EXPECT_EQ(row(1), "");
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("Raider 500 "))));
}

class OneSoonAttack : public IncomingAttacks {
protected:
    // The other two attacks are still about 1000 seconds away, so the popup closes although they
    // remain.
    OneSoonAttack() : IncomingAttacks(3, 4) {}
};

TEST_F(OneSoonAttack, ThePopupClosesWhenItsFirstAttackArrives) {
    openIncomingAttacks();
    // One second is left here, which shows that the popup does not close early.
    pass(3);
    EXPECT_TRUE(BeAttackedDetailLayer::getInstance());
    pass(1);
    EXPECT_FALSE(BeAttackedDetailLayer::getInstance());
}

}  // namespace
}  // namespace game
