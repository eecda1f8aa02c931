#include <gmock/gmock.h>

#include <vector>

#include "tasks/guide/TipsPlacement.h"

namespace game {
namespace {

const Rect kScreen{{0, 0}, {960, 640}};
/// A box of two lines with the figure standing on its top-left corner.
const TipsFootprint kWide{{500, 90}, {{0, 84}, {150, 150}}};
const TipsFootprint kNarrow{{260, 150}, {{0, 144}, {150, 150}}};

Rect boxOf(Vec2 center, Size size) {
    return {center - size.at(Anchor::Center), size};
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
}

bool meets(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

/// The box and its figure, inside the screen and clear of the hole and of every word.
void expectClear(const TipsPlace& place, const TipsFootprint& tips, const Rect& hole, const std::vector<Rect>& words) {
    const Rect box = boxOf(place.center, tips.box);
    const Rect figure{box.origin + tips.figure.origin, tips.figure.size};
    EXPECT_TRUE(within(box, kScreen) && within(figure, kScreen));
    EXPECT_FALSE(meets(box, hole) || meets(figure, hole));
    for (const Rect& word : words) EXPECT_FALSE(meets(box, word)) << word.origin.x << ' ' << word.origin.y;
}

TEST(TipsPlacementTest, TheTextGoesWhereItCoversNoWordsAndTheArrowPointsFromThere) {
    struct Case {
        const char* what;
        Rect hole;
        GuideArrow wanted;
        std::vector<Rect> words;
        GuideArrow arrow;
    };
    const Case cases[] = {
        {"the wanted side is free", {{430, 200}, {100, 60}}, GuideArrow::Above, {}, GuideArrow::Above},
        {"words fill the wanted side",
         {{430, 300}, {100, 60}},
         GuideArrow::Above,
         {{{0, 380}, {960, 260}}},
         GuideArrow::Below},
        {"a close button in the top-right corner",
         {{900, 580}, {50, 50}},
         GuideArrow::BelowLeft,
         {{{700, 590}, {150, 40}}},
         GuideArrow::BelowLeft},
        {"a button at the bottom with the wanted side off the screen",
         {{430, 10}, {100, 60}},
         GuideArrow::Below,
         {},
         GuideArrow::Above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TipsFootprint shapes[] = {kWide};
        const TipsPlace place = placeTipsBeside(c.hole, c.wanted, shapes, kScreen, c.words);
        EXPECT_EQ(place.arrow, c.arrow);
        expectClear(place, kWide, c.hole, c.words);
    }
}

TEST(TipsPlacementTest, ANarrowerShapeIsTakenOnlyWhereTheWideOneWouldCoverWords) {
    const Rect hole{{700, 280}, {100, 60}};
    const TipsFootprint shapes[] = {kWide, kNarrow};
    EXPECT_EQ(placeTipsBeside(hole, GuideArrow::Left, shapes, kScreen, {}).shape, 0u);

    // Words everywhere but a column at the left, too narrow for the wide box.
    const std::vector<Rect> words{{{300, 0}, {660, 280}}, {{300, 340}, {660, 300}}, {{800, 0}, {160, 640}}};
    const TipsPlace place = placeTipsBeside(hole, GuideArrow::Left, shapes, kScreen, words);
    EXPECT_EQ(place.shape, 1u);
    EXPECT_EQ(place.arrow, GuideArrow::Left);
    expectClear(place, kNarrow, hole, words);
}

TEST(TipsPlacementTest, WithoutAHoleTheTextStaysNearWhereItWasAskedToBe) {
    const TipsFootprint shapes[] = {kWide};
    EXPECT_EQ(placeTipsNear({480, 320}, shapes, kScreen, {}).center, (Vec2{480, 320}));

    const std::vector<Rect> words{{{400, 300}, {40, 20}}};
    const TipsPlace moved = placeTipsNear({480, 320}, shapes, kScreen, words);
    expectClear(moved, kWide, {}, words);
    EXPECT_LT(std::abs(moved.center.y - 320), 120) << "it moves off the word, and no further than it must";

    // Asked for a place past the edge, it stays wholly inside.
    expectClear(placeTipsNear({950, 630}, shapes, kScreen, {}), kWide, {}, {});
}

}  // namespace
}  // namespace game
