#pragma once

#include "alliance/rules/UnionMembership.h"
#include "engine/widgets/EditBox.h"
#include "shell/kit/Bars.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Lists.h"

/// The parts that the alliance's screens have in common.
namespace game {

inline constexpr Size kUnionRowSize{780, 52};

/// Adds the dark band along the foot of a pane, on which its buttons stand.
Node& addBottomBar(Node& pane);
/// A button of the size that suits that band.
std::unique_ptr<ui::Button> barButton(std::string picture, std::string caption, std::function<void()> onClick);
/// A button of the size that suits a table's row.
std::unique_ptr<ui::Button> rowButton(std::string picture, std::string caption, std::function<void()> onClick);
/// Adds the strip of column headers along the top of a pane.
Node& addColumnHeaders(Node& pane, const std::vector<ui::Column>& columns);

/// A table's count that also says, in the table's middle, that it has no rows, for as long as it has none. Give the
/// table the count, then the table to `place`.
struct EmptyNote {
    std::function<int()> count;
    std::function<void(const Node& table)> place;
};
EmptyNote noteWhenEmpty(std::function<int()> count, std::string_view textKey);

/// Adds a table between the headers and the footer, with `count()` rows, the one at an index made by `makeRow`. While
/// there is none, it says `emptyKey`, unless that is empty.
TableView& addTable(Node& pane, const Node& headers, const Node& footer, std::function<int()> count,
                    std::function<NodePtr(int index)> makeRow, std::string_view emptyKey = {});

/// The same with a row for each of `records`, which must outlive the table.
template <class Record, class MakeRow>
TableView& addTable(Node& pane, const Node& headers, const Node& footer, const std::vector<Record>& records,
                    MakeRow makeRow, std::string_view emptyKey = {}) {
    return addTable(
        pane, headers, footer, [&records] { return static_cast<int>(records.size()); },
        [&records, makeRow](int index) -> NodePtr { return makeRow(records[index]); }, emptyKey);
}

/// The own alliance's members, placed by `ranking` and listed by `listing`, with the player first.
std::vector<PlacedMember> listMembers(UnionPlayerOrder ranking, UnionPlayerOrder listing);
bool isThePlayer(const UnionPlayerStruct& member);

/// Where the columns of a table of members have their middles, in shares of a row's width.
struct MemberColumns {
    float place;
    float name;
    float duty;
    float level;
    float score;
};

/// Fills a row of such a table; the player's own is in yellow.
void addMemberColumns(Node& row, const PlacedMember& entry, int score, const MemberColumns& columns);

/// Fills a bar to `exp` of `full`, and writes both on it.
void showExperience(ui::FillBar& bar, int exp, int full);
/// The tallest view, at most `room` high, whose foot cuts no picture and no line of text of the list's rows while they
/// rest at its top: a list that runs past it ends on a whole line, and the rest comes by scrolling. `room` itself when
/// all the rows fit.
float wholeLinesView(ListView& list, float room);

/// A button, named "help", that explains something.
std::unique_ptr<ui::Button> helpButton(std::string_view textKey, Color color = color::kWhite);

/// Where an army's slot has its centre in a grid of two columns: the front line is the right one.
Placement armySlotCell(int slot, Size cell);

/// A caption and, after it, a value: a label named "value". Together they are no wider than `width`.
NodePtr captioned(std::string_view captionKey, std::string value, float width, Color valueColor = color::kWhite);

/// The longest texts that the alliance's boxes take, in characters: well within a message that the server takes, and
/// above the rules' own limits, so that a text too long by those is still told why.
inline constexpr int kLongestUnionName = 24;
inline constexpr int kLongestUnionText = 240;
inline constexpr int kLongestUnionNotice = 500;

/// A box in which a few lines of text are typed in place, at most `maxLength` characters, which it counts at its foot.
/// The return key ends the typing.
class TextArea final : public NineSlice {
public:
    TextArea(Size size, std::string text, int maxLength = kLongestUnionText);

    const std::string& text() const { return box_.text(); }

private:
    EditBox& box_;
};

/// The same box for a text that is only read; a long one is set smaller.
NodePtr textPlate(Size size, std::string text);

}  // namespace game
