#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tasks/guide/TipsPlacement.h"

namespace game {
namespace {

const Rect kScreen{{0, 0}, {960, 640}};
/// A box of two lines with the figure standing on its top-left corner and the close button on its top-right.
const TipsFootprint kWide{{500, 90}, {{0, 84}, {150, 150}}, {{448, 80}, {40, 40}}};
/// The same text wrapped narrower, which reads worse.
const TipsFootprint kNarrow{{260, 150}, {{0, 144}, {150, 150}}, {{208, 140}, {40, 40}}, 30};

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

/// The box, its figure and its close button, inside the screen and clear of the hole and of every word.
void expectClear(const TipsPlace& place, const TipsFootprint& tips, const Rect& hole, const std::vector<Rect>& words) {
    const Rect box = boxOf(place.center, tips.box);
    const Rect pieces[] = {
        box, {box.origin + tips.figure.origin, tips.figure.size}, {box.origin + tips.close.origin, tips.close.size}};
    for (const Rect& piece : pieces) {
        EXPECT_TRUE(within(piece, kScreen));
        EXPECT_FALSE(meets(piece, hole));
        for (const Rect& word : words) EXPECT_FALSE(meets(piece, word)) << word.origin.x << ' ' << word.origin.y;
    }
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
         {{{640, 590}, {150, 40}}},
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
        const TipsPlace place = placeTipsBeside(c.hole, c.wanted, shapes, kScreen, {c.words});
        EXPECT_EQ(place.arrow, c.arrow);
        expectClear(place, kWide, c.hole, c.words);
    }
}

TEST(TipsPlacementTest, TheFigureAndTheCloseButtonKeepOffWordsAndTheBoxMeetsTheArrowsEnd) {
    const Rect hole{{430, 200}, {100, 60}};
    const TipsFootprint shapes[] = {kWide};
    // The arrow ends 90 above the hole's top; a word lies where the close button would be over the middle, and
    // another where the figure would stand: the box slides along the arrow's end rather than float free of it.
    const std::vector<Rect> words{{{650, 470}, {80, 24}}, {{160, 480}, {120, 24}}};
    const TipsPlace place = placeTipsBeside(hole, GuideArrow::Above, shapes, kScreen, {words});
    EXPECT_EQ(place.arrow, GuideArrow::Above);
    expectClear(place, kWide, hole, words);
    const Rect box = boxOf(place.center, kWide.box);
    EXPECT_NEAR(box.bottom(), hole.top() + kArrowReach, 60);
    EXPECT_TRUE(box.left() < hole.center().x && hole.center().x < box.right());
}

TEST(TipsPlacementTest, TheBoxIsPlacedOnWholePointsAsItIsDrawnSoItsCloseButtonKeepsOffWhatItWasCostedClearOf) {
    // An odd width puts the middle of a box kept inside the screen on a half point; drawn there, rounded, its close
    // button would reach past the sliver it was allowed on the plate beside it.
    const TipsFootprint odd{{449, 62}, {{0, 60}, {90, 90}}, {{393, 52}, {44, 44}}};
    const TipsFootprint shapes[] = {odd};
    const Rect screen{{88, 0}, {960, 640}};
    const std::vector<Rect> plate{{{528, 550}, {520, 90}}};
    const TipsPlace beside =
        placeTipsBeside({{854, 326}, {126, 45}}, GuideArrow::Left, shapes, screen, {{}, {}, plate});
    const TipsPlace near = placeTipsNear({90, 500}, shapes, screen, {{}, {}, plate});
    for (const TipsPlace& place : {beside, near}) {
        EXPECT_EQ(place.center.x, std::round(place.center.x));
        EXPECT_EQ(place.center.y, std::round(place.center.y));
        // Where the screen draws it.
        const Rect box = boxOf({std::round(place.center.x), std::round(place.center.y)}, odd.box);
        const Rect close{box.origin + odd.close.origin, odd.close.size};
        EXPECT_TRUE(within(close, screen));
        EXPECT_FALSE(meets(close, plate[0])) << close.left() << ' ' << close.bottom();
    }
}

TEST(TipsPlacementTest, TheArrowPointsFromASideWhereItCrossesNoWords) {
    // A button at the bottom of a table: from above, the arrow would lie across the table's last row.
    const Rect hole{{760, 40}, {120, 50}};
    const std::vector<Rect> words{{{720, 110}, {200, 30}}};
    const TipsFootprint shapes[] = {kWide};
    const TipsPlace place = placeTipsBeside(hole, GuideArrow::Above, shapes, kScreen, {words});
    EXPECT_EQ(place.arrow, GuideArrow::Left);
    expectClear(place, kWide, hole, words);

    // Words that stand in the hole are what the arrow points at, and keep it on the side asked for.
    const std::vector<Rect> inHole{{{770, 50}, {100, 30}}};
    EXPECT_EQ(placeTipsBeside(hole, GuideArrow::Above, shapes, kScreen, {inHole}).arrow, GuideArrow::Above);
}

/// Whether any point of the arrow, anywhere along its swing, lies on the word.
bool arrowCrosses(const TipsPlace& place, const Rect& word) {
    const float radians = static_cast<float>(place.arrow) * std::numbers::pi_v<float> / 180;
    const Vec2 along{std::sin(radians), std::cos(radians)};
    const Vec2 across{along.y, -along.x};
    for (float t = 0; t <= place.arrowLength + place.arrowSwing; t += 2) {
        for (float s = -place.arrowLength / 2; s <= place.arrowLength / 2; s += 2) {
            if (word.contains(place.arrowFoot + along * t + across * s)) return true;
        }
    }
    return false;
}

TEST(TipsPlacementTest, TheArrowStepsAlongItsSideSlantsOrSwingsLessRatherThanCrossAWord) {
    struct Case {
        const char* what;
        Rect hole;
        GuideArrow wanted;
        std::vector<Rect> words;
        bool shortSwing;
    };
    const Case cases[] = {
        {"a word over the middle of the side asked for",
         {{430, 200}, {100, 60}},
         GuideArrow::Above,
         {{{470, 270}, {20, 20}}},
         false},
        {"a word at the corner asked for",
         {{900, 580}, {50, 50}},
         GuideArrow::BelowLeft,
         {{{860, 530}, {20, 20}}},
         false},
        // A button in the bottom-right corner, a label above it and a column of counts to its left, as on a table.
        {"words on every side the screen leaves",
         {{800, 10}, {150, 50}},
         GuideArrow::Left,
         {{{800, 70}, {150, 20}}, {{700, 0}, {12, 140}}},
         true},
    };
    const TipsFootprint shapes[] = {kWide, kNarrow};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TipsPlace place = placeTipsBeside(c.hole, c.wanted, shapes, kScreen, {c.words});
        for (const Rect& word : c.words) EXPECT_FALSE(arrowCrosses(place, word));
        EXPECT_EQ(place.arrowSwing < kArrowSwing, c.shortSwing);
        const Vec2 foot = place.arrowFoot;
        EXPECT_TRUE(foot.x >= c.hole.left() && foot.x <= c.hole.right() && foot.y >= c.hole.bottom() &&
                    foot.y <= c.hole.top() &&
                    (foot.x == c.hole.left() || foot.x == c.hole.right() || foot.y == c.hole.bottom() ||
                     foot.y == c.hole.top()))
            << "the arrow stands on the hole's edge";
        expectClear(place, shapes[place.shape], c.hole, c.words);
    }
}

TEST(TipsPlacementTest, InACrowdedCornerTheArrowSlantsFromOffTheHolesCornerRatherThanRunIntoWhatIsBeside) {
    // The frame around a switch in the bottom-left corner of the screen, under a column of buttons and beside a strip
    // and a row of buttons with captions: each of its sides and its corner are hemmed in.
    const Rect hole{{-6, -11}, {138, 126}};
    const std::vector<Rect> words{{{220, 91}, {149, 16}}, {{140, 8}, {63, 20}}};
    const std::vector<Rect> pictures{{{0, 114}, {60, 60}},  {{65, 114}, {60, 60}},  {{0, 180}, {60, 60}},
                                     {{65, 180}, {60, 60}}, {{161, 82}, {349, 34}}, {{132, 2}, {77, 77}},
                                     {{213, 2}, {77, 77}}};
    const TipsFootprint shapes[] = {kWide, kNarrow};
    const TipsPlace place = placeTipsBeside(hole, GuideArrow::Above, shapes, kScreen, {words, {}, pictures});
    EXPECT_EQ(place.arrow, GuideArrow::AboveRight);
    EXPECT_GT(place.arrowFoot.x, hole.right());
    EXPECT_GT(place.arrowFoot.y, hole.top());
    for (const Rect& thing : pictures)
        EXPECT_FALSE(arrowCrosses(place, thing)) << thing.origin.x << ' ' << thing.origin.y;
    for (const Rect& word : words) EXPECT_FALSE(arrowCrosses(place, word));
    expectClear(place, shapes[place.shape], hole, words);
}

TEST(TipsPlacementTest, WhereSomethingMustBeCoveredAControlGoesFirstThenAPictureThenAWord) {
    enum class Kind { Word, Control, Picture };
    struct Case {
        Kind cheaper;
        Kind dearer;
        bool cheaperOnTheLeft;
    };
    const Case cases[] = {{Kind::Control, Kind::Word, true},    {Kind::Control, Kind::Word, false},
                          {Kind::Picture, Kind::Word, true},    {Kind::Picture, Kind::Word, false},
                          {Kind::Control, Kind::Picture, true}, {Kind::Control, Kind::Picture, false}};
    const Rect hole{{430, 200}, {100, 60}};
    const TipsFootprint shapes[] = {kWide};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.cheaper) << " before " << static_cast<int>(c.dearer)
                                        << (c.cheaperOnTheLeft ? " on the left" : " on the right"));
        // Above the hole the only choice is between covering one thing and another of the same size.
        std::vector<Rect> words{{{0, 0}, {960, 200}}, {{0, 260}, {960, 40}}};
        std::vector<Rect> controls;
        std::vector<Rect> pictures;
        const Rect left{{0, 300}, {430, 340}};
        const Rect right{{530, 300}, {430, 340}};
        for (const auto& [kind, where] : {std::pair(c.cheaper, c.cheaperOnTheLeft ? left : right),
                                          std::pair(c.dearer, c.cheaperOnTheLeft ? right : left)}) {
            (kind == Kind::Word ? words : kind == Kind::Control ? controls : pictures).push_back(where);
        }
        const TipsPlace place = placeTipsBeside(hole, GuideArrow::Above, shapes, kScreen, {words, controls, pictures});
        EXPECT_EQ(boxOf(place.center, kWide.box).center().x < hole.center().x, c.cheaperOnTheLeft);
    }
}

TEST(TipsPlacementTest, ANarrowerShapeIsTakenOnlyWhereTheWideOneWouldCoverWords) {
    const Rect hole{{700, 280}, {100, 60}};
    const TipsFootprint shapes[] = {kWide, kNarrow};
    EXPECT_EQ(placeTipsBeside(hole, GuideArrow::Left, shapes, kScreen, {}).shape, 0u);

    // Words everywhere but a column beside the arrow's end, too narrow for the wide box, and the arrow's way.
    const std::vector<Rect> words{{{0, 0}, {300, 640}}, {{610, 0}, {350, 280}}, {{610, 340}, {350, 300}}};
    const TipsPlace place = placeTipsBeside(hole, GuideArrow::Left, shapes, kScreen, {words});
    EXPECT_EQ(place.shape, 1u);
    EXPECT_EQ(place.arrow, GuideArrow::Left);
    expectClear(place, kNarrow, hole, words);
}

TEST(TipsPlacementTest, WhereEverySideIsCrowdedTheArrowIsDrawnSmallerAndTheFigureLeftOut) {
    // Icons 42 points off every side of the hole, and one that reaches into the room around it from the left: only
    // an arrow of half the length points at the hole between them.
    const Rect hole{{430, 200}, {100, 60}};
    const std::vector<Rect> icons{{{380, 302}, {200, 30}},
                                  {{380, 128}, {200, 30}},
                                  {{358, 150}, {30, 160}},
                                  {{572, 150}, {30, 160}},
                                  {{400, 215}, {32, 30}}};
    const TipsFootprint wide[] = {kWide};
    const TipsPlace crowded = placeTipsBeside(hole, GuideArrow::Above, wide, kScreen, {{}, {}, icons});
    EXPECT_EQ(crowded.arrowLength, kArrowLength / 2);
    for (const Rect& icon : icons) EXPECT_FALSE(arrowCrosses(crowded, icon)) << icon.origin.x << ' ' << icon.origin.y;
    EXPECT_EQ(placeTipsBeside(hole, GuideArrow::Above, wide, kScreen, {}).arrowLength, kArrowLength);

    // Words below a strip at the top of the screen that holds the box, but not the figure standing on it.
    const TipsFootprint smallFigure{kWide.box, {{0, 86}, {90, 90}}, kWide.close, 50};
    const TipsFootprint noFigure{kWide.box, {{0, 90}, {}}, kWide.close, 100};
    const TipsFootprint shapes[] = {kWide, smallFigure, noFigure};
    EXPECT_EQ(placeTipsNear({480, 590}, shapes, kScreen, {}).shape, 0u);
    const std::vector<Rect> words{{{0, 0}, {960, 500}}};
    const TipsPlace strip = placeTipsNear({480, 590}, shapes, kScreen, {words});
    EXPECT_EQ(strip.shape, 2u);
    expectClear(strip, noFigure, {}, words);
}

TEST(TipsPlacementTest, WithoutAHoleTheTextStaysNearWhereItWasAskedToBe) {
    const TipsFootprint shapes[] = {kWide};
    EXPECT_EQ(placeTipsNear({480, 320}, shapes, kScreen, {}).center, (Vec2{480, 320}));

    const std::vector<Rect> words{{{400, 300}, {40, 20}}};
    const TipsPlace moved = placeTipsNear({480, 320}, shapes, kScreen, {words});
    expectClear(moved, kWide, {}, words);
    EXPECT_LT(std::abs(moved.center.y - 320), 120) << "it moves off the word, and no further than it must";

    // Asked for a place past the edge, it stays wholly inside.
    expectClear(placeTipsNear({950, 630}, shapes, kScreen, {}), kWide, {}, {});
}

TEST(TipsPlacementTest, OfPlacesThatCostTheSameTheFirstWins) {
    // Midway between places of the grid, four cost the same; the lowest row is tried first, and its left place.
    const TipsFootprint one[] = {kWide};
    for (const Vec2 wanted : {Vec2{484, 324}, Vec2{300, 100}, Vec2{660, 260}}) {
        const Vec2 first{wanted.x - 4, wanted.y - 4};
        EXPECT_EQ(placeTipsNear(wanted, one, kScreen, {}).center, first) << wanted.x << ' ' << wanted.y;
    }
    // Two shapes that cost the same: the one tried first wins.
    const TipsFootprint both[] = {kWide, kWide};
    EXPECT_EQ(placeTipsNear({484, 324}, both, kScreen, {}).shape, 0u);
}

TEST(TipsPlacementTest, TheFrameTakesInWhatIsTheControlsAndKeepsItsRimOffTheRest) {
    struct Case {
        const char* what;
        Rect hole;
        std::vector<Rect> words;
        std::vector<Rect> pictures;
        /// What the frame must hold, clear of its rim or not.
        Rect inside;
        bool thinner;
    };
    const Rect hole{{400, 300}, {100, 60}};
    const Rect button{{220, 2}, {78, 78}};
    const Rect chapter{{118, 101}, {126, 136}};
    const Case cases[] = {
        {"nothing near", hole, {}, {}, hole, false},
        {"a neighbour's word beside the hole", hole, {{{505, 320}, {80, 20}}}, {}, hole, false},
        {"the row that the control stands on", hole, {}, {{{300, 290}, {400, 80}}}, hole, false},
        {"a plate under a chapter that reaches out of the hole",
         chapter,
         {{{150, 212}, {39, 22}}},
         {{{95, 207}, {120, 30}}},
         {{95, 207}, {120, 30}},
         false},
        {"a caption as wide as its button, which has close neighbours",
         button,
         {{{223.5f, 6.5f}, {71, 23}}},
         {{{220.5f, 2.5f}, {77, 77}}, {{88, -5}, {130, 120}}, {{301, 3}, {77, 77}}},
         {{223.5f, 6.5f}, {71, 23}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FramePlace frame = fitHoleFrame(c.hole, c.words, c.pictures, kScreen);
        const float rim = kFrameRim * frame.scale;
        for (const Rect& word : c.words) EXPECT_FALSE(rimCovers(frame.box, rim, word, true, kScreen));
        for (const Rect& picture : c.pictures) EXPECT_FALSE(rimCovers(frame.box, rim, picture, false, kScreen));
        EXPECT_TRUE(within(c.inside, frame.box));
        EXPECT_TRUE(frame.box.contains(c.hole.center()));
        EXPECT_EQ(frame.scale < 1, c.thinner);
    }
    // Alone, the frame stands just outside the hole.
    const FramePlace alone = fitHoleFrame(hole, {}, {}, kScreen);
    EXPECT_EQ(alone.box, (Rect{{394, 294}, {112, 72}}));
}

}  // namespace
}  // namespace game
