/*
 * Lists the boosts in rows that unfold, and keeps the list in step with the countdowns of
 * `TimeController`. `initListViewItem` draws all rows and notes in `running_` which boosts it drew
 * as running; `updateTime` compares that note with the countdowns in every frame and rebuilds when
 * one has run out. A boost that starts is not noticed there, so whoever starts one has to call
 * `initListViewItem`.
 */
#include "tasks/boosts/GainInfoLayer.h"

#include <algorithm>

#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/boosts/GainDetailLayer.h"

namespace game {
namespace {

/// By `GainType`.
constexpr std::string_view kDescriptionKeys[kGainTypeCount] = {
    "L_bhbbgj", "L_tsbdsh", "L_jdbdsh", "L_tshjsd", "L_zjtkcl", "L_zjsycl", "L_zjsjcl", "L_zjbdcl", "L_zjgrycl"};

constexpr float kTextLeft = 100;
constexpr float kTextWidth = 600;

std::string getGainDes(GainType kind) {
    const int number = static_cast<int>(kind);
    // Kinds count from 1 and the table from 0, so kind 1 reads entry 0. A number outside the table
    // gives an empty text.
    return number >= 1 && number <= kGainTypeCount ? tr(kDescriptionKeys[number - 1]) : "";
}

int secondsLeft(GainType kind) {
    return TimeController::getInstence().getGainTime(kind);
}

bool isActive(GainType kind) {
    return secondsLeft(kind) > 0;
}

}  // namespace

void openBoosts() {
    if (!GainInfoLayer::getInstance()) present<GainInfoLayer>(z::kHud);
}

GainInfoLayer::GainInfoLayer() : FramedScreen({.title = tr("L_zyxx"), .picture = "secLv3-Bg.png"}) {
    const Size view{GeneralMethod::getSizeFromImage("secLVtextBg01.png").width, 0.83f * panel().height()};
    listView_ = &panel().add(std::make_unique<ui::UnfoldingList>(view), at(0.5f, 0.03f, Anchor::Bottom));
    initListViewItem();
    everyFrame([this](float) { updateTime(); });
}

void GainInfoLayer::initListViewItem() {
    listView_->clear();
    running_.clear();
    for (const GainTimeStruct& gain : TimeController::getInstence().getGainTimeStructVec()) {
        // An entry whose time is up is passed over here and gets its row from the second loop
        // instead.
        if (isActive(gain.gainType)) running_.push_back(gain.gainType);
    }
    for (const GainType kind : running_) createGain(kind);
    for (int number = 1; number <= kGainTypeCount; ++number) {
        if (!isActive(GainType{number})) createGain(GainType{number});
    }
    listView_->scrollToRow(0);
}

void GainInfoLayer::createGain(GainType kind) {
    auto& row = listView_->addRow([kind](Size size) { return std::make_unique<GainDetailLayer>(kind, size, false); });
    const std::string name = fmt::format("gain{}", static_cast<int>(kind));
    row.setName(name);
    row.add(ui::icon(name + ".png"), at(0.065f, 0.5f).scaled(0.8f));

    const bool running = isActive(kind);
    row.add(ui::label(getGainDes(kind), font(22).fitted(kTextWidth)),
            at(0, running ? 0.72f : 0.5f, Anchor::Left).offset(kTextLeft, 0));
    if (running) addTimeUI(row, kind);
}

void GainInfoLayer::addTimeUI(Node& row, GainType kind) {
    auto bar =
        GeneralMethod::createProgressBar(TimeController::getInstence().getFinalGainTime(kind), secondsLeft(kind));
    // The total is handed over once, while the remaining time is read again through the callback.
    // A prolonged boost gets its new total when the list is rebuilt.
    bar->follow([kind] { return secondsLeft(kind); });
    row.add(ui::row(8, ui::picture("secLVtimeIcon.png", {26, 26}),
                    ui::label(tr("L_sysj"), font(18).colored(color::kSteel).shadowed({1, -1})), std::move(bar)),
            at(0, 0.3f, Anchor::Left).offset(kTextLeft, 0).named("time"));
}

void GainInfoLayer::updateTime() {
    // With nothing running, `all_of` over the empty list is true and no rebuild happens. A rebuild
    // drops the expired boost from `running_`, so one expiry does not trigger it again in the next
    // frame.
    if (!std::ranges::all_of(running_, isActive)) initListViewItem();
}

}  // namespace game
