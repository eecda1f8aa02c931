/*
 * Lets the player pick one stack of monsters from a grid and an amount on a slider, then hands
 * both to `onAllot_`. Tapping a cell runs `choose`, which stores the stack and sets the slider's
 * range; the button and the confirm key both end in `allotItemCallback`, which reads them and
 * closes the popup. A `chosen_.type` of 0 means that nothing has been picked yet.
 */
#include "world/army/MonsterAllotLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/kit/FullScreen.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kCellsPerRow = 3;
constexpr Size kCellSize{268, 104};
constexpr float kCellGap = 8;

}  // namespace

MonsterAllotLayer::MonsterAllotLayer(const std::vector<PlayerMonsterStruct>& available, OnAllot onAllot)
    : Popup({.title = tr("L_bzxz"), .picture = "secLVchaArmyBg.png", .dim = 220, .popsIn = false}),
      onAllot_(std::move(onAllot)),
      hasChoice_(!available.empty()) {
    const Size view{0.95f * panel().width(), 0.66f * panel().height()};
    auto& list = panel().add(ui::list(view, kCellGap), inside(Anchor::Top, {0, ui::Panel::kHeaderHeight + 10}));
    const Size pitch{kCellSize.width + kCellGap, kCellSize.height};
    Node* row = nullptr;
    for (int index = 0; index < std::ssize(available); ++index) {
        // Index 3 gives column 0 and starts the second row; index 4 then goes into its column 1.
        // Index 0 opens the first row, so `row` is set before it is used.
        const int column = index % kCellsPerRow;
        if (column == 0) row = &list.append(ui::group({kCellsPerRow * pitch.width, pitch.height}));
        row->add(createCell(available[index]), ui::gridCell(column, kCellsPerRow, pitch));
    }

    if (available.empty()) {
        panel().add(ui::label(tr("L_mykszgw"), font(22).colored(color::kSteel).fitted(0.9f * view.width)),
                    atPoint(list.box().center()).named("emptyNote"));
    }

    // Nothing to send until a stack is chosen.
    slider_ = &panel().add(std::make_unique<ui::QuantitySlider>(560, 0, 0), at(0.365f, 0.11f));
    panel().add(ui::button("secLVbotBn1.png", tr("L_define"), [this] { allotItemCallback(); }),
                at(0.845f, 0.11f).named("allot"));
    panel().onConfirmKey([this] { allotItemCallback(); });
}

NodePtr MonsterAllotLayer::createCell(const PlayerMonsterStruct& stack) {
    auto cell = ui::frame("secLVpArmyBg.png", kCellSize);
    const std::string award = fmt::format("Monster_{}_{}", stack.type, stack.level);
    cell->setName(award);
    auto& icon = cell->add(ui::icon(GeneralMethod::getAwardPicName(award)), inside(Anchor::Left, {12, 0}).z(1));
    // The 20 covers the gap of 10 beside the icon and a margin of 10 at the cell's right edge: an
    // icon ending at 92 leaves 156 for the texts.
    const float room = kCellSize.width - icon.box().right() - 20;
    const std::string name = MonsterCreateData::getMonsterName(stack.type, stack.level);
    cell->add(ui::column(10, 0, ui::label(name, font(20).colored(color::kGold).fitted(room)),
                         ui::label(captioned("M_yy_1", stack.count), font(18).fitted(room))),
              rightOf(icon, 10).z(1));
    // The stack is copied, as the caller's list may be gone by the time of the tap. The cell is
    // held by a plain pointer, because the handler belongs to the cell itself.
    cell->onTap([this, self = cell.get(), stack] { choose(*self, stack); });
    return cell;
}

void MonsterAllotLayer::choose(Node& cell, const PlayerMonsterStruct& stack) {
    if (mark_) mark_->remove();
    mark_ = cell.add(ui::frame("secLVpArmyBg01.png", kCellSize), centered());
    chosen_ = stack;
    // A stack of 500 with a total army number of 300 gives a range of 1 to 300, set to 300 at
    // first.
    const int most = std::min(stack.count, Hero::getInstance().getTotalArmyNumber());
    slider_->setRange(1, most);
    slider_->setValue(most);
}

void MonsterAllotLayer::allotItemCallback() {
    // With stacks on offer but none picked, the popup stays open and says so. With no stacks at
    // all, confirming just closes it.
    if (chosen_.type == 0 && hasChoice_) return toast(tr("L_qxxzgw"));
    if (chosen_.type != 0) onAllot_({chosen_.type, chosen_.level, slider_->value(), 0, chosen_.name});
    close();
}

void MonsterAllotLayer::close() {
    // A second tap or Return on the way out must not allot again.
    add(ui::group(), atZ(z::kWaiting)).swallowTouches();
    panel().onConfirmKey({});
    run({act::moveTo(FullScreen::kSlideSeconds, position() - VisibleRect::MainLayerMove()), act::remove()});
}

}  // namespace game
