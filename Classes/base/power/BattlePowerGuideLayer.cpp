/*
 * Lists the ways of raising the battle power, each with a bar, a hint and a button to the screen
 * concerned, under a summary with their average. The constructor asks `adviseOnPower` once and
 * builds both the summary and the rows from that one result, so nothing here changes while the
 * screen is open. A row's button closes this screen before it opens the other.
 */
#include "base/power/BattlePowerGuideLayer.h"

#include <cmath>

#include "base/Hero.h"
#include "shell/Captioned.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Size kRow{820, 92};
constexpr float kRowGap = 10;
constexpr float kTextLeft = 108;
constexpr float kTextRight = 660;

std::string percentText(float fraction) {
    return fmt::format("{:.2f}%", fraction * 100);
}

/// The bars move in whole percents.
std::unique_ptr<ui::FillBar> percentBar(std::string_view track, std::string_view fill, float width, float fraction) {
    auto bar = ui::fillBar(track, fill, width);
    // Cuts off rather than rounds, so a bar is full only at a fraction of 1. At 0.129 the text
    // reads 12.90% and the bar stands at 0.12.
    bar->setShare(std::trunc(fraction * 100) / 100);
    return bar;
}

void iconButtonClick(int row) {
    // The text is chosen by the row's number, from 0, so the `BatGuide_` texts depend on the order
    // in which `adviseOnPower` returns the ways.
    present(DetailedMsgLayer::create(tr(fmt::format("BatGuide_{}", row))), z::kAlert);
}

}  // namespace

BattlePowerGuideLayer::BattlePowerGuideLayer() : FramedScreen({.picture = "secLv3-Bg.png"}) {
    const std::vector<PowerAdvice> ways = adviseOnPower();
    addSummary(ways);
    auto& list =
        panel().add(ui::list({kRow.width, 0.83f * panel().height()}, kRowGap), inside(Anchor::Bottom, {0, 20}));
    for (int row = 0; const PowerAdvice& advice : ways) list.append(createCellSprite(row++, advice));
}

void BattlePowerGuideLayer::addSummary(const std::vector<PowerAdvice>& ways) {
    constexpr float kTitleWidth = 340;
    constexpr float kBarWidth = 400;
    const int power = Hero::getInstance().getBattlePower();
    const std::string powerText =
        fmt::format("{} {} ({})", tr("L_zdl"), power, GeneralMethod::changeFloatToString(power));
    panel().add(ui::column(0, 0, ui::label(tr("L_zdltsyd"), titleFont(24).fitted(kTitleWidth)),
                           ui::label(powerText, font(18).fitted(kTitleWidth))),
                inside(Anchor::TopLeft, {36, 20}));

    float average = 0;
    for (const PowerAdvice& advice : ways) average += advice.fraction;
    // Every way weighs the same, whatever it adds to the power. The division relies on the list
    // not being empty, and `adviseOnPower` returns six entries.
    average /= static_cast<float>(ways.size());
    panel()
        .add(percentBar("secLVBuildTimeBarBg.png", "secLVBuildTimeBar.png", kBarWidth, average),
             at(1, 1, Anchor::Right).offset(-90, -44))
        .setText(captioned("L_jdqjd", percentText(average)), font(18).outlined(2));
}

NodePtr BattlePowerGuideLayer::createCellSprite(int row, const PowerAdvice& advice) {
    constexpr float kBarWidth = 250;
    auto cell = std::make_unique<NineSlice>("secLVtextBg01.png", kRow);
    cell->add(GeneralMethod::createIconItem("secLVicon-01.png", advice.picture, 0, [row] { iconButtonClick(row); }),
              inside(Anchor::Left, {16, 0}));

    auto& bar = cell->add(percentBar("secLVtimeBarBg.png", "secLVmisTimeBar.png", kBarWidth, advice.fraction),
                          atPoint(kTextRight, 64, Anchor::Right));
    auto& percent = cell->add(ui::label(percentText(advice.fraction), font(14)), leftOf(bar, 6));
    // The title gets what is left between the text edge and the percentage, less a gap of 8. That
    // is why the bar and the percentage are placed before it.
    const TextStyle title = font(20).colored(color::kPaleYellow).fitted(percent.box().left() - kTextLeft - 8);
    cell->add(ui::label(tr(advice.titleKey), title), atPoint(kTextLeft, bar.y(), Anchor::Left));
    cell->add(ui::label(advice.hint, font(16).fitted(kTextRight - kTextLeft)), atPoint(kTextLeft, 28, Anchor::Left));

    // Copies `open` into the button, because `advice` belongs to a vector that is gone once the
    // constructor returns.
    const auto go = [this, open = advice.open] { toButtonClick(open); };
    cell->add(ui::button("secLVsBn03.png", tr("L_qw"), go, font(18).outlined(2)), inside(Anchor::Right, {14, 0}))
        .setEnabled(advice.enabled);
    return cell;
}

void BattlePowerGuideLayer::toButtonClick(const std::function<void()>& open) {
    close();
    // The other screen is opened 0.1 seconds after `close` is called, not within the same tap.
    after(0.1f, open);
}

}  // namespace game
