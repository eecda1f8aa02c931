/*
 * Builds the small pieces that the alliance screens share: bars, buttons, column headers,
 * captioned values, text boxes and the texts for member counts and join rules. Functions that take
 * a pane add their piece to it and return a reference for placing others against; those that
 * return a pointer leave the adding to the caller. TextArea swaps its picture as editing begins
 * and ends.
 */
#include "alliance/hub/UnionWidgets.h"

#include "alliance/rules/UnionMembership.h"
#include "alliance/rules/UnionRules.h"
#include "shell/Locallanguage.h"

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

Node& addColumnHeaders(Node& pane, const std::vector<ui::Column>& columns) {
    auto& strip = pane.add(ui::picture("unionHeadBg.png"), inside(Anchor::Top, {0, 16}));
    ui::addColumns(strip, columns, font(20).colored(kHeaderInk));
    return strip;
}

// The caption may take at most half of the width, and the value gets what the caption's real width
// leaves. With a width of 300 and a caption 100 wide, the value is fitted into 300 - 100 - 8 =
// 192.
NodePtr captioned(std::string_view captionKey, std::string value, float width, Color valueColor) {
    constexpr float kGap = 8;
    auto line = ui::row(kGap, ui::label(tr(captionKey), font(20).colored(color::kSteel).fitted(width / 2)));
    const float room = width - line->width() - kGap;
    line->push(ui::label(std::move(value), font(20).colored(valueColor).fitted(room))).setName("value");
    return line;
}

std::string memberCountText(int count, int unionLevel) {
    return fmt::format("{}/{}", count, getMaxMembersByLevel(unionLevel));
}

std::string joinTypeText(int joinType) {
    return tr(joinType == kJoinFreely ? "L_rhrsq" : "L_sqjr");
}

std::string getJoinRequirement(int levelLimit, std::int64_t powerLimit) {
    std::string text;
    if (levelLimit > 0) text = tr("L_djts", {{"level", levelLimit}});
    if (powerLimit > 0) text += "," + tr("L_zdlys", {{"power", GeneralMethod::changeFloatToString(powerLimit)}});
    return text.empty() ? tr("L_meiyou") : text;
}

TextArea::TextArea(Size size, std::string text)
    : NineSlice(kBoxPicture, size),
      box_(add(std::make_unique<EditBox>(size, EditBox::Options{.style = font(20), .multiLine = true}), centered())) {
    box_.setText(std::move(text));
    box_.onBegin = [this] { setPicture("editBoxBg.png"); };
    box_.onEnd = [this] { setPicture(kBoxPicture); };
    // A line break counts as the end of typing: it is removed, the remaining text is put back and
    // editing ends. Text without one returns early and isn't written back.
    box_.onChange = [this](std::string typed) {
        if (std::erase(typed, '\n') == 0) return;
        box_.setText(std::move(typed));
        box_.endEditing();
    };
}

NodePtr textPlate(Size size, std::string text) {
    auto plate = ui::frame(kBoxPicture, size);
    // A plate of 790 by 90 leaves 766 by 74 for the text; the 8 above it is half of the height
    // taken off.
    const Size room{size.width - 24, size.height - 16};
    plate->add(ui::label(std::move(text), font(20).wrapped(room.width).fitted(room.width, room.height)),
               inside(Anchor::Top, {0, 8}));
    return plate;
}

}  // namespace game
