/*
 * Drives the widgets as a player would, with taps, drags, the wheel and keys, and checks which
 * callbacks ran and where things came to stand. The fixture builds buttons, scroll views and
 * tables whose callbacks append to one events list, so comparing the whole list also shows that no
 * other noted callback ran. World y points up and the scroll views and tables stand at the origin,
 * 200 by 200, so a first row of fifty points lies at y 150 to 200. Edit boxes are driven by their
 * own key methods as well as by the director.
 */
#include <limits>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using Direction = ScrollView::Direction;

constexpr Size kView{200, 200};

class WidgetTest : public EngineTest {
protected:
    /// Fifty points square.
    Button& addButton(Node& parent, const Placement& placement, const std::string& name) {
        Button& button = add<Button>(parent, placement, Button::Faces(), note(name));
        button.setSize({50, 50});
        return button;
    }

    ScrollView& addScrollView(Size content, Direction direction = Direction::Vertical) {
        ScrollView& view = add<ScrollView>(scene, {}, kView, direction);
        view.setContentSize(content);
        view.onRest = note("rest");
        view.onClick = [this](Vec2) { events.push_back("click"); };
        return view;
    }

    /// Rows of fifty points, with a button at the left.
    TableView& addTable(Direction direction = Direction::Vertical, TableView::FillOrder order = {}) {
        const TableView::Source source{
            .count = [this] { return rowCount; },
            .extent = [](int) { return 50; },
            .fill =
                [this](Node& cell, int index) {
                    EXPECT_LT(index, rowCount);
                    // Covers x 0 to 50 of the cell: a tap at x 25 finds the button, one at x 100
                    // the row.
                    addButton(cell, corner(0, 0), fmt::format("button {}", index));
                },
            .tapped = [this](int index) { events.push_back(fmt::format("row {}", index)); },
        };
        TableView& table = add<TableView>(scene, {}, kView, source, direction, order);
        table.reload();
        return table;
    }

    // Read through the source whenever the table asks, so a test can change it with the table in
    // place.
    int rowCount = 10000;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenReleasedOnItself) {
    addButton(scene, corner(0, 0), "behind");
    Button& button = addButton(scene, corner(0, 0), "front");
    // Released at x 90, off the button, so it clicks nothing; the next drag ends at x 40, still on
    // it, and clicks. Once disabled, the front button lets the tap through to the one behind.
    drag({10, 10}, {90, 10});
    EXPECT_FALSE(button.isPressed());
    drag({10, 10}, {40, 10});
    button.setEnabled(false);
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("front", "behind"));
}

TEST_F(WidgetTest, ASharingMenuPressesOneButtonAndLetsTheTouchThrough) {
    struct SharingMenu : Menu {
        // Sharing lets the touch go on past the menu, so the scene hears the same tap. Of two
        // buttons in one place the front one alone is pressed.
        PressRule pressRule() const override { return {Claim::Share, true}; }
    };
    scene.onTap(note("scene"));
    Menu& menu = add<SharingMenu>(scene, {});
    addButton(menu, corner(0, 0), "behind");
    addButton(menu, corner(0, 0), "front");
    tap({10, 10});
    EXPECT_THAT(takeEvents(), ElementsAre("front", "scene"));
    // This drag and the tap on the disabled menu together yield a single "scene" and no click,
    // though the drag starts and ends on the buttons.
    drag({10, 10}, {40, 10});
    menu.setEnabled(false);
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("scene"));
}

TEST_F(WidgetTest, AScrollViewOpensAtItsTopAndKeepsItsPlaceWhenResized) {
    ScrollView& view = addScrollView({200, 1000});
    // The offset is where the content's lower edge stands: 200 - 1000 = -800 puts its top at the
    // view's top. The drag moves it up 100 to -700, and x does not follow in a vertical view. The
    // 1000 points then added go below, so -1700 keeps the same part in view.
    EXPECT_THAT(view.offset(), IsAt(0, -800));
    drag({100, 50}, {120, 150});
    view.setContentSize({200, 2000});
    EXPECT_THAT(view.offset(), IsAt(0, -1700));
    play(1);
    // Content shorter than the view hangs from the top: 200 - 50 = 150.
    view.setContentSize({200, 50});
    EXPECT_THAT(view.offset(), IsAt(0, 150));
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("rest", "click"));
}

TEST_F(WidgetTest, AFlingCoastsAndAnOverscrollBouncesBack) {
    ScrollView& view = addScrollView({200, 1000});
    // Pulls 100 points past the top, of which 40 take effect: -800 - 40 = -840. Once let go, the
    // content returns to -800.
    drag({100, 150}, {100, 50});
    EXPECT_THAT(view.offset(), IsAt(0, -840));
    play(1);
    EXPECT_THAT(view.offset(), IsAt(0, -800));

    drag({100, 50}, {100, 150}, true);
    EXPECT_TRUE(view.isMoving());
    // The finger itself brings the content to -700; getting past -600 takes the speed left after
    // the lift.
    play(2);
    EXPECT_GT(view.offset().y, -600);
    EXPECT_THAT(events, ElementsAre("rest", "rest"));
}

TEST_F(WidgetTest, PinchAndWheelZoomAboutThePointHeld) {
    ScrollView& view = addScrollView({1000, 1000}, Direction::Both);
    view.setZoomRange(0.5f, 2);
    view.centerOn({500, 500});
    director.touchBegan(0, {50, 100});
    director.touchBegan(1, {100, 100});
    // The fingers go from 50 to 140 points apart, 2.8 times, which the range cuts to 2. The first
    // finger does not move, so the content point under it, 500 - 50 = 450 across, has to stay
    // there through the pinch and the wheel.
    director.touchMoved(1, {190, 100});
    director.touchEnded(1, {190, 100});
    director.touchEnded(0, {50, 100});
    EXPECT_EQ(view.zoom(), 2);
    director.wheel({50, 100}, -3);
    EXPECT_LT(view.zoom(), 2);
    EXPECT_THAT(view.content().toLocal({50, 100}), IsAt(450, 500));
    play(1);
    EXPECT_THAT(events, ElementsAre("rest"));
}

TEST_F(WidgetTest, TheWheelScrollsAListUnlessAPopupIsInTheWay) {
    TableView& table = addTable();
    director.wheel({25, 100}, -3);
    play(1);
    EXPECT_EQ(table.cellAt(0), nullptr);
    // A node without size that swallows touches stops the wheel as well, so the table behind it
    // does not start to move.
    add(scene, {}).swallowTouches();
    director.wheel({25, 100}, 3);
    EXPECT_FALSE(table.isMoving());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WidgetTest, ATableHoldsOnlyTheCellsInView) {
    TableView& table = addTable();
    // 200 / 50 = 4 rows fit exactly. The later drag of 25 shows half a row at either end, hence 5.
    EXPECT_THAT(table.content().children(), SizeIs(4));
    table.scrollToCell(5000);
    drag({100, 50}, {100, 75});
    play(1);
    table.reload();
    EXPECT_THAT(table.content().children(), SizeIs(5));
    // Row 5000 first stands at the top with its lower edge at 150, and row 5001 at 100; the drag
    // raises both by 25, and the reload keeps the place.
    EXPECT_THAT(table.cellAt(5001)->worldBox().origin, IsAt(0, 125));

    rowCount = 3;
    table.scrollToTop();
    // At the top, y 25 is where row 3 would be. That row is gone, so the tap reports nothing,
    // although the table has not been reloaded yet.
    tap({100, 25});
    table.reload();
    EXPECT_THAT(table.cellAt(0)->worldBox().origin, IsAt(0, 150));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WidgetTest, ATableCanRunUpwardsOrSideways) {
    TableView& upwards = addTable(Direction::Vertical, TableView::FillOrder::BottomUp);
    // Running upwards, row 0 lies at y 0 to 50 and y 75 is in row 1. Sideways, row 7 starts at x 0
    // and x 75 is in row 8.
    upwards.scrollToBottom();
    tap({100, 75});
    upwards.remove();
    addTable(Direction::Horizontal).scrollToCell(7);
    tap({75, 100});
    EXPECT_THAT(events, ElementsAre("row 1", "row 8"));
}

TEST_F(WidgetTest, AUniformTableLaysOutAndTakesTapsAsOneThatAsksEachExtent) {
    rowCount = 7;
    const auto source = [this](bool uniform) {
        TableView::Source rows{
            .count = [this] { return rowCount; },
            .extent = [this](int index) { return index == rowCount - 1 ? 30 : 45; },
            .fill = [](Node&, int) {},
            .tapped = [this](int index) { events.push_back(fmt::format("row {}", index)); },
        };
        // States the same extents outright: 45 for the rows and 30 for the last, 6 * 45 + 30 = 300
        // in all. Both ways of telling them have to give the same places and the same taps.
        if (uniform) rows.uniformExtent = 45, rows.lastExtent = [] { return std::optional(30.0f); };
        return rows;
    };
    for (const auto order : {TableView::FillOrder::TopDown, TableView::FillOrder::BottomUp}) {
        // Indexed by uniform: 0 holds what the table that asks each extent gave, 1 what the
        // uniform one gave.
        std::vector<std::string> heard[2];
        std::vector<Rect> boxes[2];
        for (const bool uniform : {false, true}) {
            TableView& table = add<TableView>(scene, {}, kView, source(uniform), Direction::Vertical, order);
            table.reload();
            for (const int index : {0, 3, 5, 6}) {
                table.scrollToCell(index);
                play(1);
                boxes[uniform].push_back(table.cellAt(index)->box());
                // Running upwards from row 0, y 44 lies in row 0 and y 46 in row 1, so a border
                // off by a few points would show.
                for (const float y : {1.0f, 44.0f, 46.0f, 199.0f}) tap({100, y});
            }
            EXPECT_EQ(table.content().height(), 300);
            heard[uniform] = takeEvents();
            table.remove();
        }
        EXPECT_EQ(boxes[0], boxes[1]);
        EXPECT_EQ(heard[0], heard[1]);
        // Two empty lists would be equal too.
        EXPECT_THAT(heard[1], Not(IsEmpty()));
    }
}

TEST_F(WidgetTest, AButtonInARowTakesTapsButNotDrags) {
    TableView& table = addTable();
    tap({25, 175});
    tap({100, 125});
    // Starts on a button but scrolls the table and clicks nothing. Row 0 goes from 150 to 175, and
    // its button then reaches up to 225, past the view's edge at 200.
    drag({25, 50}, {25, 75});
    play(1);
    EXPECT_THAT(table.cellAt(0)->worldBox().origin, IsAt(0, 175));
    tap({25, 210});  // The part of the first button that is clipped away.
    EXPECT_THAT(events, ElementsAre("button 0", "row 1"));
}

TEST_F(WidgetTest, AListFollowsItsRowsAndKeepsItsPlaceWhenRefilled) {
    ListView& list = add<ListView>(scene, {}, kView, 10.0f);
    list.onRowTapped = [this](int index) { events.push_back(fmt::format("row {}", index)); };
    const auto fill = [&] {
        list.clear();
        for (int index = 0; index < 10; ++index) list.append(std::make_unique<Node>(Size{100, 40}));
    };
    fill();
    list.row(0)->setSize({100, 90});
    list.row(1)->remove();
    // Row 0 now fills y 110 to 200. With a gap of 10 the next row fills 60 to 100, and it is row 1
    // since the removed one no longer counts. Centred in 200, its width of 100 starts at x 50.
    tap({100, 80});
    EXPECT_THAT(events, ElementsAre("row 1"));
    EXPECT_THAT(list.row(1)->worldBox().origin, IsAt(50, 60));

    list.scrollToRow(1);
    // The list was scrolled by 90 + 10 = 100 points. Refilled with rows of 40 it keeps that
    // distance, not the row: row 2 begins 2 * (40 + 10) = 100 down, so it now stands at the top,
    // at 200 - 40 = 160.
    fill();
    play(kFrame);
    EXPECT_THAT(list.row(2)->worldBox().origin, IsAt(50, 160));
}

TEST_F(WidgetTest, ASliderStaysWithinItsRange) {
    writePicture("track.png", {100, 10});
    writePicture("thumb.png", {30, 30});
    Slider& slider = add<Slider>(scene, corner(100, 100), "track.png", "", "thumb.png");
    std::vector<int> values;
    slider.onChange = [&](int value) { values.push_back(value); };
    slider.setRange(0, 10);
    tap({110, 105});  // On the thumb, which stays put.
    // Halfway along the track gives 5. The touch is above the track, which ends at y 110, but
    // within the height of the thumb.
    tap({150, 115});
    // A range that ends before it starts settles on 1, its first bound, and the change from 5 is
    // reported.
    slider.setRange(1, 0);
    EXPECT_THAT(values, ElementsAre(5, 1));

    // The distance between these bounds does not fit in an int, so the value cannot be worked out
    // in that type. The drag ends far to the right of the track and has to stop at the highest
    // value.
    slider.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    drag({150, 105}, {900, 105});
    EXPECT_EQ(slider.value(), slider.most());
}

TEST_F(WidgetTest, AnEditBoxAdmitsOnlyWhatItsOptionsAllow) {
    // One paste against four sets of options. Length is counted in characters, not bytes; a box of
    // one line drops line breaks, and one of several lines turns a carriage return with its line
    // feed into a single line feed.
    const std::pair<EditBox::Options, std::string> cases[] = {
        {{}, "1僵a🧟2"},
        {{.maxLength = 2}, "1僵"},
        {{.numeric = true}, "12"},
        {{.multiLine = true}, "1僵\na🧟2"},
    };
    for (const auto& [options, expected] : cases) {
        EditBox box({200, 40}, options);
        box.insert("1僵\r\na🧟2");
        EXPECT_EQ(box.text(), expected);
    }
}

TEST_F(WidgetTest, AnEditBoxLosesTheFocusToATapTheBackKeyAndRemoval) {
    scene.onBackKey(note("back"));
    addButton(scene, corner(300, 0), "button");
    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{200, 40}, EditBox::Options());
    box.onEnd = note("end");
    box.onReturn = note("return");
    tap({10, 10});
    ASSERT_EQ(EditBox::focused(), &box);
    box.insert("a僵");
    box.backspace();
    EXPECT_EQ(box.text(), "a");
    tap({310, 10});
    box.focus();
    director.backKey();
    box.focus();
    box.pressReturn();
    box.focus();
    box.remove();
    EXPECT_EQ(EditBox::focused(), nullptr);
    // The tap ends the editing before the button clicks. The back key is used up by the box, so
    // "back" is missing. Return ends the editing and then calls onReturn, while removal drops the
    // focus without calling onEnd.
    EXPECT_THAT(events, ElementsAre("end", "button", "end", "end", "return"));
}

// Return takes the focus from the box, and onReturn leaves a dialog in complaint, which
// showComplaint puts into the scene. When the confirm key removes that dialog, the box gets back
// its focus, caret and selection. The scene's own confirm handler is not reached, as the dialog in
// front takes the key.
TEST_F(WidgetTest, AnEditBoxTakesTheFocusBackOnceTheDialogThatItsReturnRaisedHasGone) {
    scene.onConfirmKey(note("form"));
    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{200, 40}, EditBox::Options());
    NodePtr complaint;
    box.onReturn = [&] { complaint = std::make_unique<Node>(); };
    const auto showComplaint = [&] {
        Node& dialog = scene.add(std::move(complaint));
        dialog.onConfirmKey([&dialog] { dialog.remove(); });
    };
    // Raised at once, or when a reply comes.
    for (const float delay : {0.0f, 2.0f}) {
        box.setText("abcd");
        box.focus();
        box.moveCaret(EditBox::Move::Left);
        // Leaves the caret at 2 and the anchor at 3, so "c" is selected; the X typed after the
        // dialog replaces it and gives "abXd".
        box.moveCaret(EditBox::Move::Left, true);
        box.pressReturn();
        play(delay);
        showComplaint();
        play(1);
        EXPECT_EQ(EditBox::focused(), nullptr);
        director.confirmKey();
        play(kFrame);
        ASSERT_EQ(EditBox::focused(), &box) << delay;
        EXPECT_EQ(box.caret(), 2);
        EXPECT_EQ(box.selectionAnchor(), 3);
        box.insert("X");
        EXPECT_EQ(box.text(), "abXd");
    }

    // The player has gone on to something else before the dialog came, or it never came.
    EditBox& other = add<EditBox>(scene, corner(0, 100), Size{200, 40}, EditBox::Options());
    // Three ways to lose the claim to the focus: a tap elsewhere, another box taking it, and 11
    // seconds without a dialog, where the 2 seconds above were still soon enough.
    const std::function<void()> elsewhere[] = {
        [&] {
            tap({300, 300});
        },
        [&] { other.focus(); },
        [&] { play(11); },
    };
    for (const auto& goOn : elsewhere) {
        box.focus();
        box.pressReturn();
        goOn();
        showComplaint();
        director.confirmKey();
        play(kFrame);
        EXPECT_NE(EditBox::focused(), &box);
        // Otherwise the second case would leave this box focused for the third.
        other.endEditing();
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(WidgetTest, AnEditBoxEditsAtItsCaretByCharacters) {
    using Move = EditBox::Move;
    struct Case {
        std::function<void(EditBox&)> keys;
        std::string text;
        // Counted in characters, so the four bytes of the emoji move it by one.
        int caret;
    };
    // Each starts from "a僵🧟b" with the caret at the end.
    const Case cases[] = {
        {[](EditBox& box) {
             box.moveCaret(Move::Left);
             box.backspace();
         },
         "a僵b", 2},
        {[](EditBox& box) {
             box.moveCaret(Move::Home);
             box.deleteForward();
             box.insert("x");
         },
         "x僵🧟b", 1},
        {[](EditBox& box) {
             box.moveCaret(Move::Left);
             box.moveCaret(Move::Left);
             box.insert("汉字");
         },
         "a僵汉字🧟b", 4},
        {[](EditBox& box) {
             box.moveCaret(Move::Home);
             box.moveCaret(Move::Left);
             box.backspace();
         },
         "a僵🧟b", 0},
        {[](EditBox& box) {
             box.moveCaret(Move::End);
             box.moveCaret(Move::Right);
             box.deleteForward();
         },
         "a僵🧟b", 4},
        // Shift-selection: typing and deleting take what is selected, and a move without Shift collapses it.
        {[](EditBox& box) {
             box.moveCaret(Move::Left, true);
             box.moveCaret(Move::Left, true);
             box.insert("-");
         },
         "a僵-", 3},
        {[](EditBox& box) {
             box.moveCaret(Move::Home);
             box.moveCaret(Move::End, true);
             box.backspace();
         },
         "", 0},
        {[](EditBox& box) {
             box.moveCaret(Move::Home, true);
             // The selection runs from 5 back to 0. Right without Shift goes to its right edge, 5,
             // and not to 1, so the mark is typed at the end.
             box.moveCaret(Move::Right);
             box.insert("!");
         },
         "a僵🧟b!", 5},
        {[](EditBox& box) {
             box.selectAll();
             box.deleteForward();
         },
         "", 0},
    };
    for (const auto& [keys, text, caret] : cases) {
        EditBox& box = add<EditBox>(scene, corner(0, 0), Size{200, 40}, EditBox::Options());
        box.focus();
        box.insert("a僵🧟b");
        keys(box);
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.caret(), caret);
        EXPECT_EQ(box.selectionAnchor(), caret);
        box.remove();
    }
}

TEST_F(WidgetTest, AnEditBoxMovesSelectsAndDeletesByWords) {
    using Move = EditBox::Move;
    struct Case {
        std::string text;
        /// Where the caret starts.
        int at;
        /// Ctrl with: L and R the arrows, l and r with Shift too, B Backspace, D Delete.
        std::string keys;
        std::string edited;
        int caret;
        int anchor;
        // Makes the whole text count as one word, so Ctrl with Backspace at 7 leaves "rd" of "pass
        // word".
        bool masked = false;
    };
    // Words start at 0, 7, 14 and 18 and end at 5, 12, 17 and 21: the digit belongs to its word
    // and the hyphen parts two. Left goes to a start and Right to an end, so four presses of Right
    // from 0 reach 21 and a fifth stays there.
    const std::string latin = "hello, wor1d  foo-bar";
    const Case cases[] = {
        {latin, 21, "L", latin, 18, 18},
        {latin, 21, "LL", latin, 14, 14},
        {latin, 21, "LLLLL", latin, 0, 0},
        {latin, 0, "R", latin, 5, 5},
        {latin, 0, "RRR", latin, 17, 17},
        {latin, 0, "RRRRR", latin, 21, 21},
        // From inside a word, to its own start or end.
        {latin, 9, "L", latin, 7, 7},
        {latin, 9, "R", latin, 12, 12},
        {"Привет, мир", 11, "L", "Привет, мир", 8, 8},
        {"Привет, мир", 0, "RR", "Привет, мир", 11, 11},
        {"Привет, мир", 9, "B", "Привет, ир", 8, 8},
        {"Привет, мир", 2, "D", "Пр, мир", 2, 2},
        // No spaces between the words of Chinese: a run of ideographs up to punctuation.
        {"你好，世界。编辑框", 9, "L", "你好，世界。编辑框", 6, 6},
        {"你好，世界。编辑框", 9, "LL", "你好，世界。编辑框", 3, 3},
        {"你好，世界。编辑框", 0, "R", "你好，世界。编辑框", 2, 2},
        {"你好，世界。编辑框", 5, "B", "你好，。编辑框", 3, 3},
        {"你好，world", 0, "RR", "你好，world", 8, 8},
        // Selecting stretches from where it began; a move without Shift goes on from the selection's side.
        {latin, 21, "ll", latin, 14, 21},
        {latin, 9, "rr", latin, 17, 9},
        {latin, 9, "rL", latin, 7, 7},
        {latin, 9, "lR", latin, 12, 12},
        {latin, 9, "rB", "hello, wo  foo-bar", 9, 9},
        // Deleting a word removes what the caret jumps over, spaces and punctuation included.
        {"hello, world", 12, "B", "hello, ", 7, 7},
        {"hello, world", 12, "BB", "", 0, 0},
        {"hello, world", 0, "D", ", world", 0, 0},
        {"hello, world", 0, "DD", "", 0, 0},
        {"hello, world", 0, "B", "hello, world", 0, 0},
        {"hello, world", 12, "D", "hello, world", 12, 12},
        // A password tells nothing of its words.
        {"pass word", 9, "L", "pass word", 0, 0, true},
        {"pass word", 7, "B", "rd", 0, 0, true},
        {"pass word", 2, "r", "pass word", 9, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text + " at " + std::to_string(test.at) + ": " + test.keys);
        EditBox& box = add<EditBox>(scene, corner(0, 0), Size{400, 40}, EditBox::Options{.masked = test.masked});
        box.focus();
        box.insert(test.text);
        // Typing leaves the caret at the end, so it goes to the start and then counts its way to
        // the wanted place.
        box.moveCaret(Move::TextStart);
        for (int step = 0; step < test.at; ++step) box.moveCaret(Move::Right);
        for (const char key : test.keys) {
            switch (key) {
                case 'L': box.moveCaret(Move::WordLeft); break;
                case 'R': box.moveCaret(Move::WordRight); break;
                case 'l': box.moveCaret(Move::WordLeft, true); break;
                case 'r': box.moveCaret(Move::WordRight, true); break;
                case 'B': box.backspace(true); break;
                case 'D': box.deleteForward(true); break;
                default: FAIL() << key;
            }
        }
        EXPECT_EQ(box.text(), test.edited);
        EXPECT_EQ(box.caret(), test.caret);
        EXPECT_EQ(box.selectionAnchor(), test.anchor);
        box.remove();
    }
}

TEST_F(WidgetTest, AnEditBoxOfSeveralLinesMovesItsCaretByLines) {
    using Move = EditBox::Move;
    struct Case {
        std::vector<Move> keys;
        int caret;
    };
    // Each starts from the caret after "ab" of the second line; the text's lines are alike, so a line up or down
    // keeps the caret's column.
    const std::string text = "abc\nabc\nabc, and more";
    const Case cases[] = {
        {{Move::Up}, 2},
        {{Move::Down}, 10},
        {{Move::Up, Move::Down}, 6},
        {{Move::Up, Move::Up}, 0},
        {{Move::Down, Move::Down}, 21},
        {{Move::Home}, 4},
        {{Move::End}, 7},
        {{Move::Down, Move::End}, 21},
        {{Move::Up, Move::Home}, 0},
        {{Move::TextStart}, 0},
        {{Move::TextEnd}, 21},
        {{Move::Down, Move::TextStart}, 0},
        {{Move::Up, Move::TextEnd}, 21},
    };
    for (const auto& [keys, caret] : cases) {
        EditBox& box = add<EditBox>(scene, corner(0, 0), Size{300, 120}, EditBox::Options{.multiLine = true});
        box.focus();
        box.insert(text);
        // From 21, Home gives 8, Up 4, and two steps right 6. The assertion ends the test if that
        // start is already wrong.
        box.moveCaret(Move::Home);
        box.moveCaret(Move::Up);
        box.moveCaret(Move::Right);
        box.moveCaret(Move::Right);
        ASSERT_EQ(box.caret(), 6);
        for (const Move key : keys) box.moveCaret(key);
        EXPECT_EQ(box.caret(), caret);
        box.remove();
    }

    // Ctrl with Shift selects to either end of the whole text, from where the selection began.
    {
        EditBox& box = add<EditBox>(scene, corner(0, 0), Size{300, 120}, EditBox::Options{.multiLine = true});
        box.insert(text);
        // Puts the anchor at 20, one before the end. TextEnd with Shift keeps that anchor and
        // turns the selection round, which leaves the last letter.
        box.moveCaret(Move::Left);
        box.moveCaret(Move::TextStart, true);
        EXPECT_EQ(box.selectedText(), "abc\nabc\nabc, and mor");
        box.moveCaret(Move::TextEnd, true);
        EXPECT_EQ(box.selectedText(), "e");
        box.remove();
    }

    // A long line wraps: Up and Down go by the lines shown, Home and End by the text's own; Shift selects.
    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{120, 200}, EditBox::Options{.multiLine = true});
    box.focus();
    box.insert("one two three four five six seven eight nine ten");
    const int end = box.caret();
    // The text has no line break of its own, so a move of more than three characters that stops
    // short of the start shows that Up went to the wrapped line above.
    box.moveCaret(Move::Up, true);
    EXPECT_GT(box.caret(), 0);
    EXPECT_LT(box.caret(), end - 3);
    EXPECT_EQ(box.selectionAnchor(), end);
    box.moveCaret(Move::Down);
    EXPECT_EQ(box.caret(), end);
    box.moveCaret(Move::Home);
    EXPECT_EQ(box.caret(), 0);
    box.moveCaret(Move::Down);
    EXPECT_GT(box.caret(), 3);
    EXPECT_LT(box.caret(), end);

    // A single line has no lines to move between.
    EditBox& line = add<EditBox>(scene, corner(0, 300), Size{200, 40}, EditBox::Options());
    line.insert("a\nb");
    line.moveCaret(Move::Left);
    line.moveCaret(Move::Up);
    EXPECT_EQ(line.caret(), 1);
    line.moveCaret(Move::Home);
    EXPECT_EQ(line.caret(), 0);
}

TEST_F(WidgetTest, ATapPutsAnEditBoxsCaretAtThePlaceNearestIt) {
    using Move = EditBox::Move;
    // The caret is found as the child named caret of the first child that clips its own children,
    // so these tests depend on that layout inside the box.
    const auto caretOf = [](EditBox& box) -> Node& {
        const auto children = box.children();
        return *(*std::ranges::find_if(children, &Node::clipsChildren))->child("caret");
    };
    // Where the caret stands after `index` characters, as the keys take it there.
    const auto placeOf = [&](EditBox& box, int index) {
        box.moveCaret(Move::TextStart);
        for (int i = 0; i < index; ++i) box.moveCaret(Move::Right);
        const Vec2 place = caretOf(box).worldBox().center();
        // Sends the caret away again, so that a tap has to bring it back.
        box.moveCaret(Move::TextEnd);
        return place;
    };

    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{300, 120}, EditBox::Options{.multiLine = true});
    box.setText("abc\nabc\nabc, and more");
    // The first tap gives the focus and places the caret at once.
    const Vec2 second = placeOf(box, 5);
    tap(second);
    EXPECT_EQ(EditBox::focused(), &box);
    EXPECT_EQ(box.caret(), 5);
    EXPECT_EQ(box.selectionAnchor(), 5);
    for (const int index : {0, 2, 4, 10, 15, 21}) {
        tap(placeOf(box, index));
        EXPECT_EQ(box.caret(), index);
    }
    // Right of a line's end, the end of that line; below the last line, on it; above the first, on that.
    tap(placeOf(box, 2) + Vec2(150, 0));
    EXPECT_EQ(box.caret(), 3);
    const Vec2 last = placeOf(box, 10);
    tap({last.x, box.worldBox().bottom() + 2});
    EXPECT_EQ(box.caret(), 10);
    tap({placeOf(box, 1).x, box.worldBox().top() - 2});
    EXPECT_EQ(box.caret(), 1);

    // A line scrolled to its end: the place is where it is shown.
    EditBox& line = add<EditBox>(scene, corner(0, 200), Size{200, 40}, EditBox::Options());
    line.focus();
    line.insert("A line much longer than its box can show at once");
    const int end = line.caret();
    // Four steps left stay in view and do not scroll the line, so the place read here still holds
    // after the caret returns to the end.
    for (int i = 0; i < 4; ++i) line.moveCaret(Move::Left);
    const Vec2 near = caretOf(line).worldBox().center();
    line.moveCaret(Move::TextEnd);
    tap(near);
    EXPECT_EQ(line.caret(), end - 4);
}

TEST_F(WidgetTest, AnEditBoxOfSeveralLinesScrollsByLinesToKeepItsCaretInView) {
    using Move = EditBox::Move;
    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{300, 90}, EditBox::Options{.multiLine = true});
    box.focus();
    box.insert("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten");
    const auto children = box.children();
    Node& field = **std::ranges::find_if(children, &Node::clipsChildren);
    Node& caret = *field.child("caret");
    // Looks the label up at each call. If none is found it gives the field, whose height is not
    // greater than itself, and the assertion below ends the test.
    const auto label = [&]() -> const Node& {
        for (Node* child : field.children()) {
            if (dynamic_cast<Label*>(child)) return *child;
        }
        return field;
    };
    // The caret lies wholly inside the field, whose own box starts at the origin.
    const auto caretInView = [&] {
        const Rect mark = caret.box();
        return mark.bottom() >= -0.5f && mark.top() <= field.height() + 0.5f && caret.isVisible();
    };
    ASSERT_GT(label().height(), field.height());
    EXPECT_TRUE(caretInView());
    const float atEnd = label().box().bottom();

    // A line up that is still in view scrolls nothing.
    box.moveCaret(Move::Up);
    EXPECT_TRUE(caretInView());
    EXPECT_FLOAT_EQ(label().box().bottom(), atEnd);
    // Further up, the lines come down one at a time, by the height of a line, and Up on the first goes to its start.
    float before = atEnd;
    float step = 0;
    // The caret is on the ninth line now: eight moves reach the first line, and the last one goes
    // to its start.
    for (int line = 0; line < 9; ++line) {
        box.moveCaret(Move::Up);
        EXPECT_TRUE(caretInView()) << line;
        const float moved = before - label().box().bottom();
        if (moved > 0 && step == 0) step = moved;
        if (moved > 0) EXPECT_NEAR(moved, step, 0.5f) << line;
        before = label().box().bottom();
    }
    EXPECT_EQ(box.caret(), 0);
    EXPECT_NEAR(label().box().top(), field.height(), 0.5f);
    // What is typed there is seen going in.
    box.insert("0 ");
    EXPECT_TRUE(caretInView());
    EXPECT_NEAR(label().box().top(), field.height(), 0.5f);
    box.moveCaret(Move::TextEnd);
    EXPECT_TRUE(caretInView());
    EXPECT_FLOAT_EQ(label().box().bottom(), atEnd);
    box.moveCaret(Move::TextStart);
    EXPECT_TRUE(caretInView());
    // The second line is in view already, so nothing scrolls and the first line stays at the top
    // edge.
    box.moveCaret(Move::Down);
    EXPECT_NEAR(label().box().top(), field.height(), 0.5f);
}

TEST_F(WidgetTest, ALineWiderThanItsEditBoxScrollsOnlyToKeepTheCaretInView) {
    using Move = EditBox::Move;
    EditBox& box = add<EditBox>(scene, corner(0, 0), Size{240, 40}, EditBox::Options{.maxLength = 80});
    box.focus();
    box.insert("Очень длинное сообщение для проверки прокрутки");
    const auto children = box.children();
    Node& field = **std::ranges::find_if(children, &Node::clipsChildren);
    Node& caret = *field.child("caret");
    const auto inField = field.children();
    Node& label = **std::ranges::find_if(inField, [](Node* child) { return dynamic_cast<Label*>(child) != nullptr; });
    ASSERT_GT(label.width(), field.width());
    // The caret lies wholly inside the field, whose own box starts at the origin.
    const auto caretInView = [&] {
        const Rect mark = caret.box();
        return mark.left() >= -0.5f && mark.right() <= field.width() + 0.5f && caret.isVisible();
    };
    // How far the text has moved to the left: 0 shows its start, and more shows what comes later.
    const auto shift = [&] { return -label.box().left(); };
    // Typing at the end keeps the end in view.
    EXPECT_TRUE(caretInView());
    EXPECT_NEAR(label.box().right(), field.width(), 3);

    struct Step {
        const char* what;
        std::function<void()> act;
        /// The shift that the step leaves: where the text starts, where it ends, or where it was.
        enum { Start, End, Kept } shift;
    };
    // The steps run in this order on one box, each from the state the one before it left, so a
    // step taken out or moved changes where the next begins.
    const Step steps[] = {
        {"Home shows the start", [&] { box.moveCaret(Move::Home); }, Step::Start},
        {"Right in view",
         [&] {
             for (int i = 0; i < 3; ++i) box.moveCaret(Move::Right);
         },
         Step::Start},
        {"two words right in view",
         [&] { box.moveCaret(Move::Home), box.moveCaret(Move::WordRight), box.moveCaret(Move::WordRight); },
         Step::Start},
        {"Delete in view", [&] { box.deleteForward(); }, Step::Start},
        {"End shows the end", [&] { box.moveCaret(Move::End); }, Step::End},
        {"Left in view",
         [&] {
             for (int i = 0; i < 3; ++i) box.moveCaret(Move::Left);
         },
         Step::Kept},
        {"a word left in view", [&] { box.moveCaret(Move::WordLeft); }, Step::Kept},
        {"typing at the end", [&] { box.moveCaret(Move::End), box.insert(" ещё"); }, Step::End},
        {"Backspace at the end", [&] { box.backspace(), box.backspace(); }, Step::End},
        {"Backspace inside",
         [&] { box.moveCaret(Move::Home), box.moveCaret(Move::Right), box.moveCaret(Move::Right), box.backspace(); },
         Step::Start},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const float before = shift();
        step.act();
        EXPECT_TRUE(caretInView());
        switch (step.shift) {
            case Step::Start: EXPECT_NEAR(shift(), 0, 0.5f); break;
            case Step::End: EXPECT_NEAR(label.box().right(), field.width(), 3); break;
            case Step::Kept: EXPECT_NEAR(shift(), before, 0.5f); break;
        }
    }
    // Going left past the edge scrolls just that far: the caret meets the left edge, no further.
    box.moveCaret(Move::End);
    while (caret.box().left() > 1 && box.caret() > 0) box.moveCaret(Move::Left);
    const float edge = shift();
    box.moveCaret(Move::Left);
    EXPECT_TRUE(caretInView());
    EXPECT_LT(shift(), edge);
    EXPECT_NEAR(caret.box().left(), 0, 0.5f);
}

TEST_F(WidgetTest, AnEditBoxAtItsLimitKeepsWhatFitsAndSaysHowMuchIsUsed) {
    EditBox& box =
        add<EditBox>(scene, corner(0, 0), Size{300, 40}, EditBox::Options{.maxLength = 5, .showsCount = true});
    box.insert("ab");
    box.moveCaret(EditBox::Move::Home);
    // Four characters for three free places: the fourth is dropped, the tail "ab" stays, and the
    // caret stands behind what went in.
    box.insert("僵🧟汉字");
    EXPECT_EQ(box.text(), "僵🧟汉ab");
    EXPECT_EQ(box.caret(), 3);
    // A paste over a selection has the selection's room as well.
    box.moveCaret(EditBox::Move::End, true);
    box.insert("xyz");
    EXPECT_EQ(box.text(), "僵🧟汉xy");
    const auto children = box.children();
    EXPECT_TRUE(std::ranges::any_of(children, [](Node* child) {
        const auto* label = dynamic_cast<Label*>(child);
        return label && label->text() == "5/5";
    }));
    box.moveCaret(EditBox::Move::Left, true);
    EXPECT_EQ(box.selectedText(), "y");
}

TEST_F(WidgetTest, AnEditBoxsCountTakesRoomOfItsOwnFromTheText) {
    // The first of each pair asks for several lines, the second for a count shown from the start.
    // With neither, the count stays hidden at 0/10 and 3/10 and appears at 10/10.
    const std::pair<bool, bool> kinds[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& [multiLine, fromStart] : kinds) {
        SCOPED_TRACE(fmt::format("several lines {}, from the start {}", multiLine, fromStart));
        EditBox& box = add<EditBox>(
            scene, corner(0, 0), Size{200, 80},
            EditBox::Options{
                .maxLength = 10, .showsCount = true, .countsFromStart = fromStart, .multiLine = multiLine});
        const auto* count = box.child<Label>("count");
        ASSERT_NE(count, nullptr);
        const auto children = box.children();
        const Node* field = *std::ranges::find_if(children, &Node::clipsChildren);
        EXPECT_EQ(count->isVisible(), multiLine || fromStart);
        EXPECT_EQ(count->text(), "0/10");
        // It follows the typing, whether or not the box has the focus.
        box.focus();
        box.insert("abc");
        EXPECT_EQ(count->isVisible(), multiLine || fromStart);
        EXPECT_EQ(count->text(), "3/10");
        if (fromStart) EXPECT_GE(count->box().left() - field->box().right(), 10);
        box.endEditing();
        // Fourteen letters for ten places: setText cuts to the limit as insert does.
        box.setText("abcdefghijklmn");
        EXPECT_EQ(count->text(), "10/10");
        ASSERT_TRUE(count->isVisible());
        // Below a field of several lines the count takes height, which the box reports; beside a
        // single line it takes width, so that height is 0.
        if (multiLine) {
            EXPECT_LE(count->box().top(), field->box().bottom());
            EXPECT_FLOAT_EQ(box.countHeight(), count->height());
        } else {
            // A gap that the eye sees, not a touch.
            EXPECT_GE(count->box().left() - field->box().right(), 10);
            EXPECT_EQ(box.countHeight(), 0);
        }
        EXPECT_GE(field->box().left(), 0);
        EXPECT_LE(count->box().right(), box.width());
        box.remove();
    }
}

TEST_F(WidgetTest, LabelsWrapAndShrinkToTheirLimits) {
    const std::string text = "Die Nachschubkolonne ist endlich angekommen";
    const Size line = Label::measure(text, font(20));
    const Size wrapped = Label::measure(text, font(20).wrapped(line.width * 0.7f));
    // Wrapped text is as wide as its limit, not as its longest line, and seven tenths of the full
    // width makes two lines of it.
    EXPECT_FLOAT_EQ(wrapped.width, line.width * 0.7f);
    EXPECT_NEAR(wrapped.height, 2 * line.height, 0.1);
    // Shrinks the text to just under 200. In the next check the 0 sets no limit on the width, and
    // the wrapped text shrinks until it is no higher than 40.
    EXPECT_THAT(Label::measure(text, font(20).fitted(200)).width, AllOf(Gt(199), Le(200)));
    EXPECT_THAT(Label::measure(text, font(20).wrapped(150).fitted(0, 40)).height, AllOf(Gt(25), Le(40)));
    EXPECT_EQ(Label::measure("", font(20)), Size(0, line.height));
    // The carriage return and line feed are one break, so there are three lines, the middle one
    // empty.
    EXPECT_NEAR(Label::measure("a\r\n\nb", font(20)).height, 3 * line.height, 0.1);
}

TEST_F(WidgetTest, TheCaretGoesWhereTheLastLineEnds) {
    const float wide = Label::measure("abcdef", font(20)).width;
    const float narrow = Label::measure("gh", font(20)).width;
    // In a width of 200 a centred line starts at (200 - narrow) / 2 and so ends at 100 + narrow /
    // 2; an empty last line in the centre ends at 100.
    const struct {
        const char* text;
        TextStyle style;
        float end;
    } cases[] = {
        {"", font(20), 0},
        {"abcdef", font(20), wide},
        {"abcdef\ngh", font(20), narrow},
        {"gh\nabcdef", font(20), wide},
        {"abcdef\n", font(20), 0},
        {"gh", font(20).wrapped(200, Align::Center), 100 + narrow / 2},
        {"abcdef\ngh", font(20).wrapped(200, Align::Right), 200},
        {"abcdef\n", font(20).wrapped(200, Align::Center), 100},
    };
    for (const auto& [text, style, end] : cases) {
        EXPECT_NEAR(Label(text, style).textEnd().x, end, 0.01) << text;
    }
}

TEST_F(WidgetTest, ALabelIsMeasuredAsItsOwnTextWhateverWasMeasuredBetween) {
    // Far more texts than are remembered, each of its own width, asked for again out of order.
    const auto text = [](int index) {
        return std::string(static_cast<std::size_t>(index % 37 + 1), 'W') + "." + std::to_string(index);
    };
    std::vector<Size> sizes;
    for (int index = 0; index < 5000; ++index) sizes.push_back(Label::measure(text(index), font(20)));
    for (int round = 0; round < 3; ++round) {
        for (int index = 4999; index >= 0; index -= 1 + round) {
            // Goes down in steps of 1, 2 and 3, with another text asked for in between: index 4999
            // is followed by 4999 - 714 = 4285. A size remembered under the wrong text can show
            // here.
            ASSERT_EQ(Label::measure(text(index), font(20)), sizes[index]) << index;
            ASSERT_EQ(Label::measure(text(4999 - index / 7), font(20)), sizes[4999 - index / 7]) << index;
        }
    }
    // The font size counts too: the same text at 21 must not get what was remembered at 20.
    EXPECT_GT(Label::measure(text(5), font(21)).width, sizes[5].width);
}

TEST_F(WidgetTest, DigitsAndSpacesAreNotTakenFromTheEmojiFont) {
    // Emoji fonts can carry digits of their own, much wider than a text font's; taken from there,
    // "1 2" would come out wider than "a_b".
    EXPECT_LT(Label::measure("1 2", font(20)).width, Label::measure("a_b", font(20)).width);
}

TEST_F(WidgetTest, LabelsTakeAnyBytesAndAnyFontFile) {
    // Eight characters measured as they stand; read as markup they would be one x wide.
    EXPECT_GT(Label::measure("<b>x</b>", font(20)).width, 5 * Label::measure("x", font(20)).width);
    EXPECT_EQ(Label::measure("a\xFF", font(20)), Label::measure("a\uFFFD", font(20)));
    EXPECT_GT(Label::measure(std::string(100000, 'W'), font(20)).width, 0);
    for (const char* face : {"junk.ttf", "junk.fnt"}) {
        writeFile(face, "char id=junk");
        // A font file that cannot be read falls back to the default face and is reported by name.
        EXPECT_EQ(Label::measure("12", font(20).inFace(face)), Label::measure("12", font(20)));
    }
    EXPECT_THAT(missing, ElementsAre("junk.ttf", "junk.fnt"));
}

}  // namespace
}  // namespace engine
