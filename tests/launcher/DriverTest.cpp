/*
 * Tests the parts that let a test driver see and touch the game: text patterns, request
 * comparison, distances, the search for a target on the screen, layout warnings and the scrolling
 * hand. The first tests call single functions with tables of cases. The others build a small scene
 * by hand, take a new Screen of it and ask that for targets or warnings. Since a Screen is made
 * afresh for each question, a test can change the scene between two of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "tests/driver/Hand.h"
#include "tests/driver/Inspection.h"

namespace driver {
namespace {

using namespace engine;
using Match = TextPattern::Match;

/// A driver that finds the wrong thing makes every journey worthless, so its eyes are tested on scenes made by hand.
class Driver : public testing::Test {
protected:
    // The Director owns the scene, so the reference below is valid until this reset.
    ~Driver() override { Director::get().reset(); }

    static Label& addLabel(Node& parent, const std::string& text, Vec2 position, const std::string& name = {}) {
        return parent.add(std::make_unique<Label>(text, font(20)), atPoint(position).named(name));
    }
    // As large as the scene and added after what is there already, so it lies in front of that.
    Node& addLayer() { return scene.add(std::make_unique<Node>(scene.size())); }

    // Fails the test if the words do not parse, so a misspelt target is not taken for one that is
    // missing from the screen.
    static Target target(std::string_view text) {
        Words words(text);
        Target read = Target::read(words);
        EXPECT_EQ(words.problem(), std::nullopt);
        return read;
    }
    // Gives "nothing" when no node matches, which lets the tables list misses beside hits.
    static std::string nameOf(std::string_view text) {
        const auto sight = Screen().find(target(text));
        return sight ? sight->node->name() : "nothing";
    }

    Scene& scene = Director::get().replaceScene(std::make_unique<Scene>());
};

// "Claim" is found in "Claim (3)" but not in "Claimed", where the word goes on. "a[num]a" does not
// match "a", as its two ends may not share one letter. A text that still shows a placeholder of
// its own does not pass for a filled one.
TEST(TextPattern, PlaceholdersStandForAnythingAndKeysMatchWholeWords) {
    const std::tuple<const char*, const char*, Match> cases[] = {
        {"Claim", "Claim", Match::Exact},
        {"Claim", "Claim (3)", Match::Partial},
        {"Claim", "Claimed", Match::None},
        {"[name] is level [num].", "Dr. Ash is level 3.", Match::Exact},
        {"Need [need]", "Need 5", Match::Exact},
        {"a[num]a", "a", Match::None},
        {"[ABC] joined", "[XYZ] joined", Match::None},
        {"[A] cleared [B]: funds +[C], activity +[D].", "Ash cleared Hill 3: funds +40, activity +2.", Match::Exact},
        // As the eye reads them: no-break spaces are spaces, and word joiners are not seen.
        {"Got [award]!", "Got G\u2060e\u2060m\u2060s\u00A0x\u20605, Oil\u00A0x1!", Match::Exact},
        {"Iron x5", "Got I\u2060r\u2060o\u2060n\u00A0x\u20605", Match::Partial},
        {"64\u00A0MB", "over 64 MB", Match::Partial},
    };
    for (const auto& [key, shown, match] : cases)
        EXPECT_EQ(TextPattern::withPlaceholders(key).match(shown), match) << shown;
}

// Members missing from the expected part are ignored at every depth, but an empty list does not
// match a filled one, the text "3" is not the number 3, and an absent level is not taken for 0.
TEST(RequestSubset, ComparesOnlyTheMembersThatItNames) {
    const Json body = *Json::parse(R"({"type": 3, "army": [{"id": 1, "count": 5}]})");
    const std::pair<const char*, bool> cases[] = {{"{}", true},
                                                  {R"({"army": [{"count": 5}]})", true},
                                                  {R"({"army": []})", false},
                                                  {R"({"type": "3"})", false},
                                                  {R"({"level": 0})", false}};
    for (const auto& [part, expected] : cases) EXPECT_EQ(contains(body, *Json::parse(part)), expected) << part;
}

TEST(Distance, IsTheWidestGapAndNegativeForAnOverlap) {
    // The box spans 100 to 150 across and 100 to 120 up. A rectangle from (160, 125) leaves gaps
    // of 10 and 5, so 10 counts; one from (140, 110) reaches 10 into the box both ways, which
    // gives -10.
    const Rect box{{100, 100}, {50, 20}};
    const std::pair<Rect, float> cases[] = {
        {{{160, 100}, {10, 10}}, 10},   // beside
        {{{160, 125}, {10, 10}}, 10},   // beside and above: the wider gap counts
        {{{100, 60}, {50, 20}}, 20},    // below
        {{{150, 100}, {10, 10}}, 0},    // touching
        {{{140, 110}, {30, 30}}, -10},  // overlapping
    };
    for (const auto& [other, expected] : cases) {
        EXPECT_EQ(distance(box, other), expected) << other.left() << " " << other.bottom();
        // Swapping the two must not change the result.
        EXPECT_EQ(distance(other, box), expected);
    }
}

// Numbers count row by row from the top and from left to right, and the two lower labels share a
// row although they are 5 apart in height: "upper" is 1 and "lowerRight" is 3. There is no 4,
// because "Go on" matches only in part and does not count beside exact matches.
TEST_F(Driver, ChoosesAmongMatches) {
    addLabel(scene, "Go", {500, 300}, "lowerRight");
    addLabel(scene, "Go", {100, 500}, "upper");
    addLabel(scene, "Go", {100, 295}, "lowerLeft");
    addLabel(scene, "Go on", {800, 100}, "partial");
    addLabel(scene, "Mine", {560, 300});
    // The name goes to the layer around the label, so "in #panel" searches a part of the scene
    // that has no "Go".
    addLabel(addLayer(), "Other", {900, 500}).parent()->setName("panel");

    const std::pair<const char*, const char*> cases[] = {
        {R"("Go")", "lowerLeft"},        {R"("Go" 1)", "upper"}, {R"("Go" 3)", "lowerRight"},
        {R"("Go" 4)", "nothing"},        {R"("on")", "partial"}, {R"("Go" near "Mine")", "lowerRight"},
        {R"("Go" in #panel)", "nothing"}};
    for (const auto& [text, name] : cases) EXPECT_EQ(nameOf(text), name) << text;
}

// Each label but "plain" is out of sight in its own way: invisible, fully transparent, off the
// screen, or cut away by a parent that clips its children.
TEST_F(Driver, SeesOnlyWhatThePlayerSees) {
    addLabel(scene, "hidden", {100, 100}).setVisible(false);
    addLabel(scene, "faded", {100, 100}).setOpacity(0);
    addLabel(scene, "outside", {-200, 100});
    auto& window = scene.add(std::make_unique<Node>(Size{50, 50}));
    window.setClipsChildren(true);
    addLabel(window, "clipped", {300, 300});
    addLabel(scene, "plain", {100, 100});
    EXPECT_EQ(describeTexts(Screen()), "Texts in view: \"plain\"\n");

    Node& popup = addLayer();
    popup.swallowTouches();
    // A layer that swallows touches leaves the text findable but marked as blocked. Once the layer
    // covers its siblings, the text is not found at all.
    EXPECT_TRUE(Screen().find(target("\"plain\""))->blocked);
    popup.setCoversSiblings(true);
    EXPECT_FALSE(Screen().find(target("\"plain\"")));
}

TEST_F(Driver, NoticesFaultyLabels) {
    addLabel(scene, "[ABC] first", {300, 300});
    // 22 below a text of font size 20 is an ordinary next line and must not be reported as an
    // overlap.
    addLabel(scene, "next line", {300, 278});
    // The "[ABC]" above does not count as an unfilled placeholder, whereas the "[num]" added later
    // does.
    EXPECT_FALSE(findUnfilledPlaceholder(Screen()));
    EXPECT_THAT(layoutWarnings(Screen()), testing::IsEmpty());

    auto& panel = scene.add(std::make_unique<Node>());
    panel.setName("panel");
    addLabel(panel, "[num] left", {310, 304});
    addLabel(scene, "at the edge", {1130, 100});
    EXPECT_TRUE(findUnfilledPlaceholder(Screen()));
    EXPECT_THAT(layoutWarnings(Screen()),
                testing::ElementsAre(R"("[num] left" (/#panel/Label) overlaps "[ABC] first" (/Label))",
                                     R"("at the edge" leaves the view)"));
}

TEST_F(Driver, WarnsWhenTheGuideCoversAPictureThatIsRead) {
    const auto addPicture = [](Node& parent, std::unique_ptr<Node> picture, Size size) -> Node& {
        // Sizes are set by hand, so the overlaps do not depend on the pictures' own measures.
        picture->setSize(size);
        return parent.add(std::move(picture), atPoint({300, 300}));
    };
    addPicture(scene, std::make_unique<Sprite>("panel.png"), {400, 300});
    addPicture(scene, std::make_unique<NineSlice>("frame.png"), {60, 60});
    Node& map = addPicture(scene, std::make_unique<Sprite>("ground.png"), {3000, 2000});
    addPicture(map, std::make_unique<Sprite>("tree.png"), {40, 40});
    addPicture(addLayer(), std::make_unique<Node>(), {80, 40}).setName("tips");
    // None of these may raise a warning: a large panel, a frame, a map larger than the view, a
    // tree on that map, and tips in a layer that is not named "guide".
    EXPECT_THAT(layoutWarnings(Screen()), testing::IsEmpty());

    addPicture(scene, std::make_unique<Sprite>("icon.png"), {40, 40});
    Node& guide = addLayer();
    guide.setName("guide");
    addPicture(guide, std::make_unique<Node>(), {80, 40}).setName("tips");
    // Exactly one warning, for the small sprite placed directly in the scene. The backgrounds and
    // the tree lie under the guide's tips as well and stay unreported.
    EXPECT_THAT(layoutWarnings(Screen()), testing::ElementsAre("/#guide/#tips overlaps /Sprite"));
}

// Rows count from 0 to 199, so "Row 200" cannot be reached and the scroll must give up. The table
// is 200 high with rows of 50, so row 150 is far outside the view at first.
TEST_F(Driver, ScrollsToACellThatDoesNotExistYetAndTapsItOnceItStandsStill) {
    int tapped = -1;
    const TableView::Source rows{
        .count = [] { return 200; },
        .extent = [](int) { return 50.f; },
        .fill = [](Node& cell, int index) { addLabel(cell, fmt::format("Row {}", index), cell.size().center()); },
        .tapped = [&tapped](int index) { tapped = index; },
    };
    auto& table = scene.add(std::make_unique<TableView>(Size{300, 200}, rows));
    table.reload();
    Stage stage(nullptr);
    Hand hand(stage);

    EXPECT_FALSE(hand.scrollTo(target("\"Row 200\"")));
    ASSERT_TRUE(hand.scrollTo(target("\"Row 150\"")));
    // The table slides 600 to the right while the hand takes aim. Its middle ends at 150 + 600 =
    // 750, so a smaller x would mean that the hand aimed before the table stood still, and the
    // press would miss.
    table.run(act::moveBy(0.2f, {600, 0}));
    const auto point = hand.aim(target("\"Row 150\""), 5);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 750, 2);
    hand.press(*point);
    EXPECT_EQ(tapped, 150);
}

}  // namespace
}  // namespace driver
