/*
 * Checks how spreadCaptions places a row of captions between 0 and a right edge with a gap of 10,
 * from their widths and wanted centres.
 */
#include <gmock/gmock.h>

#include "battle/story/CaptionRow.h"

namespace game {
namespace {

using testing::FloatNear;
using testing::Pointwise;

TEST(CaptionRow, KeepsTheGapAtOneSizeMovingEachAsLittleAsItCan) {
    struct Case {
        const char* what;
        std::vector<float> widths;
        std::vector<float> wanted;
        float right;
        float scale;
        std::vector<float> centres;
    };
    // Two captions of 80 need centres 90 apart; 100 and 160 are 30 short, so each moves 15, to 85
    // and 175. Three of 100 in a room of 200 leave 180 beside two unscaled gaps, hence 180 / 300 =
    // 0.6.
    const Case cases[] = {
        {"captions with room stay put", {40, 40, 40}, {50, 150, 250}, 300, 1, {50, 150, 250}},
        {"two that would touch part evenly", {80, 80}, {100, 160}, 300, 1, {85, 175}},
        {"the third stays where the first two part", {80, 80, 20}, {100, 160, 260}, 300, 1, {85, 175, 260}},
        {"one past the edge comes in", {60, 40}, {10, 200}, 300, 1, {30, 200}},
        {"too long for the room, all are set smaller", {100, 100, 100}, {50, 150, 250}, 200, 0.6f, {30, 100, 170}},
    };
    for (const Case& c : cases) {
        const CaptionRow row = spreadCaptions(c.widths, c.wanted, 0, c.right, 10);
        EXPECT_FLOAT_EQ(row.scale, c.scale) << c.what;
        EXPECT_THAT(row.centres, Pointwise(FloatNear(0.01f), c.centres)) << c.what;
    }
}

}  // namespace
}  // namespace game
