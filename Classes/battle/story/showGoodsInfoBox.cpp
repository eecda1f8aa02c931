/*
 * Explains one story buff: a header with the level that the player holds, then a cell for each
 * level with its effect and conditions. The box is given the buff's first level and looks up the
 * others itself by id. The held level is read once, on construction, and colours the cells, so a
 * box that is open does not follow later changes. Any touch closes it, as do the back and confirm
 * keys.
 */
#include "battle/story/showGoodsInfoBox.h"

#include "base/Hero.h"
#include "battle/rules/Campaign.h"
#include "shell/Awards.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr std::string_view kPanelPicture = "secLVinfoBgN.png";
constexpr float kMargin = 26;

float panelWidth() {
    return 0.85f * pictures::sizeOf(kPanelPicture).width;
}

}  // namespace

// Gives 0 when the buff is not held, which callers use as "none". If several entries have the same
// id, the last one counts.
int heldBuffLevel(int buffId) {
    int level = 0;
    for (const HeroHaveBuff& buff : Hero::getInstance().getHeroBuffs()) {
        if (buff.type == buffId) level = buff.value;
    }
    return level;
}

// The effect is written with one decimal, so 5 becomes "5.0".
std::string buffEffectText(const PveBuffConfig& row) {
    return tr(row.effectDesc, {{"Condition_C", fmt::format("{:.1f}", row.effect)}});
}

// The held level is looked up with the id in firstLevel_, so firstLevel_ has to stay declared
// before heldLevel_: members are initialised in the order of their declaration.
showGoodsInfoBox::showGoodsInfoBox(PveBuffConfig firstLevel)
    : firstLevel_(std::move(firstLevel)),
      heldLevel_(heldBuffLevel(firstLevel_.id)),
      lineWidth_(panelWidth() - 2 * kMargin) {
    setName("buffBox");
    dim(180);
    // The touch is claimed wherever it begins, so nothing beneath the box reacts to it.
    setTouchListener(
        {.began = [](const Touch&) { return Claim::Swallow; }, .ended = [this](const Touch&) { close(); }});
    onBackKey([this] { close(); });
    onConfirmKey([this] { close(); });

    auto content = ui::column(8, 0, createHeader());
    for (int level = 1; level <= storyBuffLevels(firstLevel_.id); ++level) {
        content->push(ui::line("operLine.png", lineWidth_));
        content->push(initTableCell(level));
    }
    // The frame takes its height from the content, which is why all the cells are pushed before
    // the panel is made.
    auto& panel = add(ui::frame(kPanelPicture, {panelWidth(), content->height() + 2 * kMargin}), centered());
    panel.add(std::move(content), centered());
    panel.run(GeneralMethod::starBgAnimate(panel));
}

NodePtr showGoodsInfoBox::createHeader() const {
    auto icon = ui::icon(GeneralMethod::getBuffPicName(firstLevel_.id));
    icon->setScale(0.7f);
    auto name = ui::label(GeneralMethod::getBuffName(firstLevel_.id), font(20).colored(color::kYellow));
    auto held = heldLevel_ > 0 ? ui::label(tr("L_dqdj", {{"num", heldLevel_}}), font(16))
                               : ui::label(tr("L_wkqi"), font(16).colored(color::kRed));
    return ui::row(12, std::move(icon), ui::column(4, 0, std::move(name), std::move(held)));
}

NodePtr showGoodsInfoBox::initTableCell(int level) const {
    const PveBuffConfig row = GameConfigData::getInstance().getFixedPveBuffData(firstLevel_.id, level);

    auto title = ui::label(levelText(level), font(18).colored(color::kGold).wrapped(lineWidth_));
    if (level == heldLevel_) {
        title->add(ui::label(tr("L_sxz"), font(18).colored(color::kRed)), inside(Anchor::TopRight, {5, 0}));
    }
    // Whether the effect carries a number is decided by the first level, while the number itself
    // comes from this level's row. With level 2 held, the conditions of levels 1 and 2 are white
    // and those of level 3 red.
    auto cell = ui::column(
        3, 0, std::move(title),
        createLine("L_xiaoguo", firstLevel_.effect > 0 ? buffEffectText(row) : tr(row.effectDesc), color::kWhite),
        createLine("L_tgtj", conditionText(row), level <= heldLevel_ ? color::kWhite : color::kRed));
    if (level > 1) {
        const bool met = level == heldLevel_ || level == heldLevel_ + 1;
        cell->push(createLine("L_kqtj", levelText(level - 1), met ? color::kGreen : color::kRed));
    }
    return cell;
}

std::string showGoodsInfoBox::levelText(int level) const {
    return tr("L_bfdj", {{"name", GeneralMethod::getBuffName(firstLevel_.id)}, {"level", level}});
}

NodePtr showGoodsInfoBox::createLine(std::string_view captionKey, std::string text, Color color) const {
    constexpr float kGap = 6;
    auto caption = ui::label(tr(captionKey), font(18).colored(color::kSteel));
    // The text wraps in what the caption leaves of the line. The caption's width has to be read
    // here, before the next statement moves the caption away.
    const float room = lineWidth_ - caption->width() - kGap;
    return ui::row(kGap, std::move(caption), ui::label(std::move(text), font(16).colored(color).wrapped(room)));
}

std::string showGoodsInfoBox::conditionText(const PveBuffConfig& row) const {
    std::string text = tr(row.conditionDesc);
    // The first level decides which placeholders are filled, for every level alike; the values are
    // those of the row that is shown.
    if (firstLevel_.conditionA > 0) text = fill(text, {{"Condition_A", row.conditionA}});
    if (firstLevel_.conditionB > 0) text = fill(text, {{"Condition_B", row.conditionB}});
    return text;
}

}  // namespace game
