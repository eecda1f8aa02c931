/*
 * Checks the rules that turn a fight and its report type into text keys, marks, headlines and
 * share titles. The rules take plain values, so no fixture or device is needed. Most fights come
 * from `fight()`, which gives no side, so the reader's side has to follow from the names. The
 * later tests set the side themselves, for readers whose name no longer matches the report.
 */
#include <gtest/gtest.h>

#include <optional>

#include "social/rules/Reports.h"

namespace game {
namespace {

using enum ReportContentType;

// Big Bob always attacks and Old Ann always defends; a test picks only the winner and the reader.
Encounter fight(std::string winner, std::string reader) {
    return {"Big Bob", "Old Ann", std::move(winner), std::move(reader)};
}

TEST(Reports, TheOutcomeDependsOnWhoReads) {
    // Only Old Ann reads as the defender. Cy, who took no part, gets the same keys and marks as
    // the attacker, and an empty winner counts as a loss for Ann.
    const struct {
        const char* winner;
        const char* reader;
        const char* key;
        const char* mark;
    } cases[] = {
        {"Big Bob", "Big Bob", "L_jgsl", "+"}, {"Old Ann", "Big Bob", "L_jgsb", ""},
        {"Old Ann", "Old Ann", "L_fssl", "+"}, {"Big Bob", "Old Ann", "L_fssb", "-"},
        {"Big Bob", "Cy", "L_jgsl", "+"},      {"Old Ann", "Cy", "L_jgsb", ""},
        {"", "Old Ann", "L_fssb", "-"},
    };
    for (const auto& [winner, reader, key, mark] : cases) {
        const ReportOutcome outcome = battleOutcome(fight(winner, reader));
        EXPECT_EQ(outcome.textKey, key) << winner << " won, read by " << reader;
        // A lost attack has no mark even for an amount of 5, while a lost defence has "-".
        EXPECT_EQ(getMark(outcome.sign, 5), mark) << winner << " won, read by " << reader;
        // An amount of 0 has no mark, whatever the sign.
        EXPECT_EQ(getMark(outcome.sign, 0), "");
    }
}

TEST(Reports, AGarrisonReadsADefenceAsItsOwn) {
    // Cy is neither of the two fighters, so the garrison flag alone decides whether a lost base
    // reads as Cy's own or as someone else's.
    const Encounter ally = fight("Big Bob", "Cy");
    EXPECT_EQ(battleHeadlineKey(ally, ReportType::WasAttacked, Base, true), "U_zjbgj");
    EXPECT_EQ(battleHeadlineKey(ally, ReportType::WasAttacked, HeldPoint, true), "L_wmzygj");
    EXPECT_EQ(battleHeadlineKey(ally, ReportType::WasAttacked, Base, false), "L_zybgbt");
    // The defender cannot be the reader of an attack report, so there is no headline.
    EXPECT_EQ(battleHeadlineKey(fight("Big Bob", "Old Ann"), ReportType::Attacked, Base, false), "");
}

TEST(Reports, AReportsTypeSaysWhichSideItsOwnerFoughtOn) {
    // An empty side means that the type does not settle it and the names must.
    const struct {
        ReportType type;
        ReportContentType content;
        bool garrison;
        std::optional<Side> side;
    } cases[] = {
        {ReportType::Attacked, Base, false, Side::Attacker},
        {ReportType::Attacked, WildPoint, false, Side::Attacker},
        {ReportType::WasAttacked, Base, false, Side::Defender},
        {ReportType::WasAttacked, HeldPoint, false, Side::Defender},
        // Only the names tell a garrison's report from its host's.
        {ReportType::WasAttacked, Base, true, std::nullopt},
        {ReportType::WasAttacked, WildPoint, false, std::nullopt},
        {ReportType::Returned, Base, false, std::nullopt},
        {ReportType::Attacked, ReturnNotice, false, std::nullopt},
    };
    for (const auto& [type, content, garrison, side] : cases) {
        EXPECT_EQ(ownSide(type, content, garrison), side)
            << static_cast<int>(type) << " " << static_cast<int>(content) << " " << garrison;
    }
    EXPECT_EQ(ownSide(PvpReportType::Challenged), Side::Attacker);
    EXPECT_EQ(ownSide(PvpReportType::WasChallenged), Side::Defender);
    // A value that is neither arena type gives no side.
    EXPECT_EQ(ownSide(static_cast<PvpReportType>(0)), std::nullopt);
}

TEST(Reports, ARenamedReaderReadsFromTheSideTheReportGives) {
    // Ann has been renamed since; her reports still carry her old name.
    Encounter lostDefence{"Big Bob", "Old Ann", "Big Bob", "New Ann", Side::Defender};
    // "New Ann" matches neither fighter. By name alone she would read as Cy does above and get
    // "L_jgsl"; the given side makes it her lost defence.
    EXPECT_EQ(battleOutcome(lostDefence).textKey, "L_fssb");
    EXPECT_EQ(getMark(battleOutcome(lostDefence).sign, 5), "-");
    EXPECT_EQ(battleHeadlineKey(lostDefence, ReportType::WasAttacked, Base, false), "L_jdbgj");
    EXPECT_FALSE(lostDefence.readerWon());

    Encounter heldOut = lostDefence;
    // The winner carries the old name too, so it has to be compared with the name on the reader's
    // side, not with the reader.
    heldOut.winner = "Old Ann";
    EXPECT_EQ(battleOutcome(heldOut).textKey, "L_fssl");
    EXPECT_EQ(arenaShareTitle(heldOut, PvpReportType::WasChallenged), "2+1+Big");

    const Encounter raid{"Old Ann", "Big Bob", "Old Ann", "New Ann", Side::Attacker};
    EXPECT_EQ(battleOutcome(raid).textKey, "L_jgsl");
    EXPECT_EQ(battleHeadlineKey(raid, ReportType::Attacked, Base, false), "L_wmdbdgjl");
    EXPECT_EQ(battleShareTitle(raid, ReportType::Attacked, Base, 0), "1+2+Big Bob");
}

TEST(Reports, ShareTitles) {
    const Encounter won = fight("Big Bob", "Big Bob");
    const Encounter lost = fight("Big Bob", "Old Ann");
    // In battle titles the first number is 1 for an attack and 2 for a defence. The second says
    // what follows: 1 for the number passed in, 2 for the opponent's name. A held point gives the
    // number when attacked and the name when defended.
    EXPECT_EQ(battleShareTitle(won, ReportType::Attacked, HeldPoint, 3), "1+1+3");
    EXPECT_EQ(battleShareTitle(won, ReportType::Attacked, Base, 0), "1+2+Old Ann");
    EXPECT_EQ(battleShareTitle(lost, ReportType::WasAttacked, WildPoint, 2), "2+1+2");
    EXPECT_EQ(battleShareTitle(lost, ReportType::WasAttacked, HeldPoint, 2), "2+2+Big Bob");
    EXPECT_EQ(battleShareTitle(won, ReportType::Attacked, ReturnNotice, 0), "");
    // In arena titles the second number is the result, 1 for won and 2 for lost, and the
    // opponent's name is shortened.
    EXPECT_EQ(arenaShareTitle(won, PvpReportType::Challenged), "1+1+Old");
    EXPECT_EQ(arenaShareTitle(lost, PvpReportType::WasChallenged), "2+2+Big");
}

}  // namespace
}  // namespace game
