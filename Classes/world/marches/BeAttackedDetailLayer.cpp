/*
 * Lists the attacks on their way to the player with a countdown for each, and closes when the
 * shortest one reaches zero. The popup takes its list when it opens and keeps it, so rows hold
 * their index; `refreshIncomingAttacks` then brings in new times by attack id. Rows are built as
 * the table asks for them, and `timeLabels_` remembers which label belongs to which index.
 * `rowSize` fixes one height for all rows beforehand, and `createSpr` fits the texts into it.
 */
#include "world/marches/BeAttackedDetailLayer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Utf8.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Lists.h"
#include "world/Screens.h"

namespace game {
namespace {

constexpr float kRowGap = 10;
constexpr Size kIconSize{72, 72};
/// The width left to the texts beside the icon.
constexpr float kTextMargin = 120;

std::string attackText(int kind, std::string_view name, Vec2 position) {
    return tr(kind == BeAttackInfoStruct::kOnResourcePoint ? "L_dazyd" : "L_djdl",
              {{"name", name}, {"x", position.x}, {"y", position.y}});
}

/// The attack's text over the caption and its time.
std::unique_ptr<ui::Stack> attackTexts(const std::string& text, int seconds, const TextStyle& style, Label** time) {
    auto caption = ui::label(tr("L_sysj"), font(20).colored(color::kSteel));
    // The time hangs on the caption's right edge, 8 further on, so it follows however long the
    // translated caption is.
    Label& left = caption->add(ui::label(ui::countdownText(seconds), font(20).colored(color::kRed)),
                               at(1, 0.5f, Anchor::Left).offset(8, 0));
    // The pointer stays good after the caption is moved into the column: ownership passes on, but
    // the label itself stays where it is.
    if (time) *time = &left;
    return ui::column(6, 0, ui::label(text, style), std::move(caption));
}

}  // namespace

void openIncomingAttacks(int zOrder) {
    present<BeAttackedDetailLayer>(zOrder);
}

void refreshIncomingAttacks() {
    if (auto* popup = BeAttackedDetailLayer::getInstance()) popup->updateTime();
}

BeAttackedDetailLayer::BeAttackedDetailLayer()
    : Popup({.title = tr("L_djlx"), .picture = "secLVchaArmyBgN.png", .size = {0.82_own, 1.8_own}, .dim = 150}),
      attacks_(TimeController::getInstence().getBeAttackInfoVec()) {
    const Size view{0.933f * panel().width(), 0.8f * panel().height()};
    const RowSize row = rowSize(view.width);
    const auto count = [this] { return static_cast<int>(attacks_.size()); };
    // Width and row size are captured by value, since the table calls this after the constructor's
    // locals are gone.
    const auto fill = [this, width = view.width, row](Node& cell, int index) {
        createSpr(cell, index, {width, row.height}, row.text);
    };
    panel().add(ui::table(view, row.height + kRowGap, count, fill), inside(Anchor::Bottom, {0, 22}));
}

BeAttackedDetailLayer::RowSize BeAttackedDetailLayer::rowSize(float width) {
    // A long sample stands in for real names: twelve wide letters and three-digit coordinates.
    // Both wordings are measured, with 0 for the kinds that are not `kOnResourcePoint`, and the
    // taller one counts.
    const std::string name(12, 'M');
    RowSize size;
    float texts = 0;
    for (const int kind : {BeAttackInfoStruct::kOnResourcePoint, 0}) {
        const std::string text = attackText(kind, name, {600, 600});
        size.text = std::max(size.text, ui::label(text, font(20).wrapped(width - kTextMargin))->height());
        texts = std::max(texts, attackTexts(text, 0, font(20).wrapped(width - kTextMargin), nullptr)->height());
    }
    // The icon sets the floor: 1.4 times 72 makes a row at least 100.8 high.
    size.height = 1.4f * std::max(kIconSize.height, texts);
    return size;
}

void BeAttackedDetailLayer::createSpr(Node& cell, int index, Size size, float textHeight) {
    const BeAttackInfoStruct& attack = attacks_[index];
    const float width = size.width;
    const std::string text =
        attackText(attack.kind, utf8::withoutFormatCharacters(attack.attackerName), attack.position);
    Label* time = nullptr;
    // Every row is as tall: a long name is set smaller rather than taller.
    auto texts =
        attackTexts(text, attack.remainTime, font(20).wrapped(width - kTextMargin).fitted(0, textHeight), &time);
    // A row built again for the same index replaces the old label. The link is weak because the
    // table may drop the cell at any time.
    timeLabels_[index] = Weak<Label>(time);

    auto& row = cell.add(ui::group(size), inside(Anchor::Top));
    const Node& warning = row.add(ui::picture("warningIcon1.png", kIconSize), inside(Anchor::Left, {16, 0}));
    row.add(std::move(texts), rightOf(warning, 16));
    row.add(ui::line("operLine.png", width), inside(Anchor::Bottom));
}

void BeAttackedDetailLayer::updateTime() {
    const TimeController& countdowns = TimeController::getInstence();
    std::unordered_map<int, int> left;
    left.reserve(countdowns.getBeAttackInfoVec().size());
    for (const BeAttackInfoStruct& attack : countdowns.getBeAttackInfoVec()) {
        // Should an id occur twice, the first entry counts.
        left.try_emplace(attack.id, attack.remainTime);
    }
    for (BeAttackInfoStruct& attack : attacks_) {
        // An attack no longer among the countdowns keeps its last time and its row, and one that
        // is new since the opening gets no row here.
        if (const auto heard = left.find(attack.id); heard != left.end()) attack.remainTime = heard->second;
    }
    // Labels whose cells are gone must leave before the next line, which uses each one without a
    // check.
    std::erase_if(timeLabels_, [](const auto& shown) { return !shown.second; });
    // Rows without a label need nothing now: they read the fresh time from `attacks_` when they
    // are built.
    for (const auto& [index, label] : timeLabels_) label->setText(ui::countdownText(attacks_[index].remainTime));
    if (countdowns.getMinTimeInBeAttack() == 0) close();
}

}  // namespace game
