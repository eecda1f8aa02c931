#include <gtest/gtest.h>

#include "social/rules/Reports.h"

namespace game {
namespace {

using enum ReportContentType;

Encounter fight(std::string winner, std::string reader) {
    return {"Big Bob", "Old Ann", std::move(winner), std::move(reader)};
}

TEST(Reports, TheOutcomeDependsOnWhoReads) {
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
        EXPECT_EQ(getMark(outcome.sign, 5), mark) << winner << " won, read by " << reader;
        EXPECT_EQ(getMark(outcome.sign, 0), "");
    }
}

TEST(Reports, AGarrisonReadsADefenceAsItsOwn) {
    const Encounter ally = fight("Big Bob", "Cy");
    EXPECT_EQ(battleHeadlineKey(ally, ReportType::WasAttacked, Base, true), "U_zjbgj");
    EXPECT_EQ(battleHeadlineKey(ally, ReportType::WasAttacked, HeldPoint, true), "L_wmzygj");
    EXPECT_EQ(battleHeadlineKey(ally, ReportType::WasAttacked, Base, false), "L_zybgbt");
    EXPECT_EQ(battleHeadlineKey(fight("Big Bob", "Old Ann"), ReportType::Attacked, Base, false), "");
}

TEST(Reports, ShareTitles) {
    const Encounter won = fight("Big Bob", "Big Bob");
    const Encounter lost = fight("Big Bob", "Old Ann");
    EXPECT_EQ(battleShareTitle(won, ReportType::Attacked, HeldPoint, 3), "1+1+3");
    EXPECT_EQ(battleShareTitle(won, ReportType::Attacked, Base, 0), "1+2+Old Ann");
    EXPECT_EQ(battleShareTitle(lost, ReportType::WasAttacked, WildPoint, 2), "2+1+2");
    EXPECT_EQ(battleShareTitle(lost, ReportType::WasAttacked, HeldPoint, 2), "2+2+Big Bob");
    EXPECT_EQ(battleShareTitle(won, ReportType::Attacked, ReturnNotice, 0), "");
    EXPECT_EQ(arenaShareTitle(won, PvpReportType::Challenged), "1+1+Old");
    EXPECT_EQ(arenaShareTitle(lost, PvpReportType::WasChallenged), "2+2+Big");
}

}  // namespace
}  // namespace game
