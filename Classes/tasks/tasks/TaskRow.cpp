/*
 * Builds one row of a task list and swaps its action as the task moves on. The constructor fixes
 * the size, lays out icon and texts and then sets the status, which colors the progress line and
 * puts a jump button, a receive button or a tick in the same spot.
 */
#include "tasks/tasks/TaskRow.h"

#include "shell/kit/Kit.h"

namespace game {
namespace {

// The newbie guide points at the card's button and at that of the first row below it.
constexpr float kCardHeight = 114;
// The y of 64 / 2 = 32 holds for the taller card too.
constexpr Vec2 kButtonCenter{661, TaskRow::kHeight / 2};
constexpr Size kButtonSize{146, 52};

/// Under the finger, its caption gives way to a tick.
class ReceiveButton final : public ui::Button {
public:
    explicit ReceiveButton(std::function<void()> onClick) : Button({"secLVsBn01.png"}, std::move(onClick)) {
        setCaption(tr("L_lq"));
    }

private:
    void onStateChanged() override {
        caption()->setVisible(!isPressed());
        // Removed on every change, so that ticks never pile up.
        removeChild("tick");
        if (isPressed()) add(ui::picture("oper-PickOn.png"), centered().named("tick"));
    }
};

}  // namespace

TaskRow::TaskRow(Content content, DailyTaskStatus status)
    : NineSlice("secLVtextBg01.png"), content_(std::move(content)) {
    setSize({width(), content_.title.empty() ? kHeight : kCardHeight});
    // Must run before setStatus, which writes to the progress_ label created here.
    addTexts();
    add(ui::button("msg.png", content_.onDetail), atPoint(width() - 30, kButtonCenter.y).scaled(0.74f).named("detail"));
    setStatus(status);
}

void TaskRow::addTexts() {
    const bool isCard = !content_.title.empty();
    const auto& icon = add(ui::icon(content_.icon), inside(Anchor::Left, {12, 0}).scaled(isCard ? 1.1f : 0.68f));
    // The button's left edge is at 661 - 146 / 2 = 588, so the texts get 564 minus the icon's
    // right edge. They start 14 after the icon, which leaves 10 free before the button.
    const float room = kButtonCenter.x - kButtonSize.width / 2 - icon.box().right() - 24;

    auto lines = ui::column(isCard ? 6 : 2, 0);
    if (isCard) lines->push(ui::label(content_.title, titleFont(24).fitted(room)));
    lines->push(ui::label(content_.description, font(isCard ? 24 : 20).shadowed({1, -1}).fitted(room)));
    // The column owns the label and the row then owns the column, so the pointer stays valid after
    // the move below.
    progress_ = &lines->push(ui::label(content_.progress, font(17).fitted(room)));
    add(std::move(lines), rightOf(icon, 14));
}

void TaskRow::setStatus(DailyTaskStatus status) {
    progress_->setTextColor(status == DailyTaskStatus::Complete ? color::kGreen : color::kSteel);
    removeChild("action");
    const Placement place = atPoint(kButtonCenter).named("action");
    if (status == DailyTaskStatus::Received) {
        add(ui::picture("oper-PickOn.png"), place);
        return;
    }
    // The handlers are copied out of content_, so that a later call can build another button.
    std::unique_ptr<ui::Button> button = status == DailyTaskStatus::Complete
                                             ? std::make_unique<ReceiveButton>(content_.onReceive)
                                             : ui::button("secLVsBn03.png", tr("L_qw"), content_.onJump);
    button->setSize(kButtonSize);
    add(std::move(button), place);
}

}  // namespace game
