/*
 * Builds the bars, buttons, tables, member rows and text boxes that alliance panes are put
 * together from. A pane adds its headers and footer first, because addTable sizes the table from
 * the space between them and, given a key, hooks in the note from noteWhenEmpty. Separately,
 * wholeLinesView measures the laid-out rows of a list through collectSpans and cutsNothing to find
 * a height that ends cleanly. Nodes belong to the parent they are added to; the references
 * returned here do not own them.
 */
#include "alliance/UnionWidgets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "base/Hero.h"
#include "engine/core/Utf8.h"
#include "shell/Locallanguage.h"
#include "shell/detail/DetailedMsgLayer.h"

namespace game {
namespace {

constexpr Color kHeaderInk{0, 54, 44};
constexpr std::string_view kBoxPicture = "KK.png";

}  // namespace

Node& addBottomBar(Node& pane) {
    return pane.add(ui::frame("secLVbotBg.png", {1_own, 66}), inside(Anchor::Bottom, {0, 8}).named("bottomBG"));
}

std::unique_ptr<ui::Button> barButton(std::string picture, std::string caption, std::function<void()> onClick) {
    auto button = ui::button(std::move(picture), std::move(caption), std::move(onClick));
    button->setSize({200, 54});
    return button;
}

std::unique_ptr<ui::Button> rowButton(std::string picture, std::string caption, std::function<void()> onClick) {
    auto button = ui::button(std::move(picture), std::move(caption), std::move(onClick));
    button->setScale(0.74f);
    return button;
}

EmptyNote noteWhenEmpty(std::function<int()> count, std::string_view textKey) {
    // The count function is needed to create the table, but the label can be placed only once the
    // table exists. Both closures therefore share this slot, which stays null until `place` fills
    // it; until then `counting` just counts.
    auto note = std::make_shared<Node*>(nullptr);
    auto counting = [count = std::move(count), note] {
        const int rows = count();
        if (*note) (*note)->setVisible(rows == 0);
        return rows;
    };
    // The label is added to the table's parent, not to the table, so the table must already have a
    // parent when this runs.
    auto place = [counting, note, text = tr(textKey)](const Node& table) {
        const Rect box = table.box();
        auto& label = table.parent()->add(
            ui::label(text,
                      font(22).colored(color::kPaleYellow).shadowed().wrapped(0.8f * box.size.width, Align::Center)),
            atPoint(box.center()).named("emptyNote"));
        *note = &label;
        // The table may have asked for its count before the label existed, so the visibility is
        // set once here.
        counting();
    };
    return {counting, place};
}

TableView& addTable(Node& pane, const Node& headers, const Node& footer, std::function<int()> count,
                    std::function<NodePtr(int index)> makeRow, std::string_view emptyKey) {
    // The 8 is the gap of 4 under the headers plus 4 left over the footer: with the headers'
    // bottom at 400 and the footer's top at 80, the table is 312 high and runs from 396 to 84.
    // Both boxes must be in the pane's own coordinates.
    const Size view{kUnionRowSize.width, headers.box().bottom() - footer.box().top() - 8};
    auto fill = [makeRow = std::move(makeRow)](Node& cell, int index) { cell.add(makeRow(index), centered()); };
    if (emptyKey.empty()) {
        return pane.add(ui::table(view, kUnionRowSize.height + 6, std::move(count), std::move(fill)),
                        below(headers, 4));
    }
    // `count` is moved into the note, so the table must be given `note.count`; that wrapper is
    // also what shows and hides the label on later counts.
    EmptyNote note = noteWhenEmpty(std::move(count), emptyKey);
    auto& table = pane.add(ui::table(view, kUnionRowSize.height + 6, note.count, std::move(fill)), below(headers, 4));
    note.place(table);
    return table;
}

Node& addColumnHeaders(Node& pane, const std::vector<ui::Column>& columns) {
    auto& strip = pane.add(ui::picture("unionHeadBg.png"), inside(Anchor::Top, {0, 16}));
    ui::addColumns(strip, columns, font(20).colored(kHeaderInk));
    return strip;
}

std::vector<PlacedMember> listMembers(UnionPlayerOrder ranking, UnionPlayerOrder listing) {
    return placeMembers(UnionData::getInstance().members(), ranking, listing, Hero::getInstance().getHeroNumber());
}

bool isThePlayer(const UnionPlayerStruct& member) {
    return member.id == Hero::getInstance().getHeroNumber();
}

void addMemberColumns(Node& row, const PlacedMember& entry, int score, const MemberColumns& columns) {
    const UnionPlayerStruct& member = entry.member;
    ui::addColumns(row,
                   {{std::to_string(entry.place), columns.place},
                    {utf8::withoutFormatCharacters(member.name), columns.name},
                    {std::to_string(member.level), columns.level},
                    {GeneralMethod::changeFloatToString(score), columns.score}},
                   font(20).colored(isThePlayer(member) ? color::kYellow : color::kWhite));
    // The duty is a picture, so it goes in apart from the text columns, at its own share of the
    // row's width.
    row.add(ui::picture(dutyPicture(member.duty)), at(columns.duty, 0.5f));
}

void showExperience(ui::FillBar& bar, int exp, int full) {
    bar.setShare(ui::shareOf(exp, full));
    bar.setText(fmt::format("{}/{}", exp, full), font(18).outlined(2));
}

// The text is looked up when the button is made, not when it is clicked.
std::unique_ptr<ui::Button> helpButton(std::string_view textKey, Color color) {
    auto button = ui::button(
        "msg.png", [text = tr(textKey), color] { present(DetailedMsgLayer::create(text, color), z::kAlert); });
    button->setName("help");
    return button;
}

Placement armySlotCell(int slot, Size cell) {
    constexpr int kLineLength = 3;
    // Slots 0, 1, 2 become cells 1, 3, 5 in the right column, and slots 3, 4, 5 become cells 0, 2,
    // 4 in the left one.
    return ui::gridCell(2 * (slot % kLineLength) + (slot < kLineLength ? 1 : 0), 2, cell);
}

NodePtr captioned(std::string_view captionKey, std::string value, float width, Color valueColor) {
    constexpr float kGap = 8;
    auto line = ui::row(kGap, ui::label(tr(captionKey), font(20).colored(color::kSteel).fitted(width / 2)));
    // The line holds only the caption at this point, so its width is the caption's. With a width
    // of 200 and a caption 60 wide, the value gets 132; as the caption is held to half, a long one
    // cannot squeeze the value out.
    const float room = width - line->width() - kGap;
    line->push(ui::label(std::move(value), font(20).colored(valueColor).fitted(room))).setName("value");
    return line;
}

namespace {

/// Where a node that draws something starts and ends, counted down from the top of a scroll view's content.
struct Span {
    float top;
    float bottom;
    /// Between a label's lines.
    std::vector<float> breaks;
};

// Positions pass through float transforms, so a cut this close to an edge or a line break counts
// as lying on it.
constexpr float kCutSlack = 0.5f;

/// The lines of a label are as high as the text set on one line; a label whose height is no whole number of them has
/// no place between lines.
std::vector<float> lineBreaks(const Label& label, float top, float scale) {
    const float line = Label::measure(label.text(), label.style().with(&TextStyle::wrapWidth, 0.0f)).height;
    if (line <= 0) return {};
    // A label 72 high with lines of 24 has 3 lines and breaks 24 and 48 below its top, times the
    // scale. One 60 high rounds to 3 as well, but misses 72 by more than 1 and gets no breaks.
    const float count = std::round(label.height() / line);
    if (count < 2 || std::abs(count * line - label.height()) > 1) return {};
    std::vector<float> breaks;
    for (int between = 1; between < static_cast<int>(count); ++between)
        breaks.push_back(top + scale * (label.height() * static_cast<float>(between) / count));
    return breaks;
}

// Only visible leaves with a size give a span; a node with children is represented by them, and a
// hidden one takes its whole subtree out. Heights are flipped to count downwards: in content 500
// high, a leaf from 440 to 480 spans 20 to 60.
void collectSpans(const Node& content, const Node& node, std::vector<Span>& spans) {
    if (!node.isVisible()) return;
    const std::vector<Node*> children = node.children();
    for (const Node* child : children) collectSpans(content, *child, spans);
    if (!children.empty() || node.width() <= 0 || node.height() <= 0) return;
    const float high = content.toLocal(node.toWorld({0, node.height()})).y;
    const float low = content.toLocal(node.toWorld({0, 0})).y;
    Span span{content.height() - high, content.height() - low, {}};
    if (const auto* label = dynamic_cast<const Label*>(&node))
        span.breaks = lineBreaks(*label, span.top, (high - low) / node.height());
    spans.push_back(std::move(span));
}

bool cutsNothing(const std::vector<Span>& spans, float cut) {
    return std::ranges::none_of(spans, [cut](const Span& span) {
        if (cut <= span.top + kCutSlack || cut >= span.bottom - kCutSlack) return false;
        return std::ranges::none_of(span.breaks, [cut](float at) { return std::abs(at - cut) <= kCutSlack; });
    });
}

// The edit box and wholeLines must use the same style, or the measured lines would not match the
// typed ones.
constexpr TextStyle kTextStyle = font(20);

/// The box is as high as a whole number of its lines and the count at its foot, so that the line at its top, when the
/// text runs past its foot, is never cut in half.
Size wholeLines(Size plate, const TextStyle& style, float count) {
    // A plate 100 high with a count of 20 leaves room for 64; if two lines take 48 and three take
    // 72, the box becomes 48 + 16 + 20 = 84 high. One line is kept even when the room is smaller
    // than that.
    constexpr float kPadding = 8;
    const float room = plate.height - 2 * kPadding - count;
    constexpr int kMostLines = 40;
    std::string text = "Ag";
    float height = Label(text, style).height();
    for (int lines = 2; lines <= kMostLines; ++lines) {
        const float taller = Label(text += "\nAg", style).height();
        if (taller > room) break;
        height = taller;
    }
    return {plate.width, height + 2 * kPadding + count};
}

}  // namespace

// The list must be laid out at its final width before spans are measured. It is left `room` high,
// so the caller has to apply the result. A label of three 24-high lines starting at 150, with a
// room of 200, offers cuts at 174 and 198; 198 wins if it cuts nothing beside it. With no fitting
// cut the result is `room`.
float wholeLinesView(ListView& list, float room) {
    list.setSize({list.width(), room});
    list.layOut();
    const Node& content = list.content();
    if (content.height() <= room + kCutSlack) return room;
    std::vector<Span> spans;
    collectSpans(content, content, spans);
    float best = 0;
    for (const Span& span : spans) {
        for (const float cut : span.breaks) {
            if (cut <= room && cut > best && cutsNothing(spans, cut)) best = cut;
        }
        for (const float cut : {span.top, span.bottom}) {
            if (cut <= room && cut > best && cutsNothing(spans, cut)) best = cut;
        }
    }
    return best > 0 ? best : room;
}

TextArea::TextArea(Size size, std::string text, int maxLength)
    : NineSlice(kBoxPicture, size),
      box_(
          add(std::make_unique<EditBox>(
                  size,
                  EditBox::Options{.style = kTextStyle, .maxLength = maxLength, .showsCount = true, .multiLine = true}),
              centered())) {
    // The box is made at full size first, because its count's height can only be asked of an
    // existing box.
    box_.setSize(wholeLines(size, kTextStyle, box_.countHeight()));
    box_.setText(std::move(text));
    box_.onBegin = [this] { setPicture("editBoxBg.png"); };
    box_.onEnd = [this] { setPicture(kBoxPicture); };
    // A newline in the text stands for the return key: it is taken out and the typing ends. Text
    // without one returns at once and is left untouched.
    box_.onChange = [this](std::string typed) {
        if (std::erase(typed, '\n') == 0) return;
        box_.setText(std::move(typed));
        box_.endEditing();
    };
}

NodePtr textPlate(Size size, std::string text) {
    auto plate = ui::frame(kBoxPicture, size);
    // This leaves 12 free on each side and 8 at the top and bottom, matching the inset of 8 below.
    const Size room{size.width - 24, size.height - 16};
    plate->add(ui::label(std::move(text), font(20).wrapped(room.width).fitted(room.width, room.height)),
               inside(Anchor::Top, {0, 8}));
    return plate;
}

}  // namespace game
