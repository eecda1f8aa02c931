/*
 * Unfolds a list row into a panel beneath its header, and folds it again, by animating the row's
 * height. A tap goes through toggle, which flips the row's state at once, records the row as the
 * moving one and starts unfold or fold; until the row's actions end, isBusy turns further toggles
 * away and touch stays off. Unfolding makes the panel only after the room has grown, while folding
 * fades the panel out before the room shrinks.
 */
#include "shell/kit/UnfoldingList.h"

#include <cmath>

#include "shell/MusicManagement.h"

namespace game::ui {
namespace {

constexpr float kGrowSeconds = 15.f / 60;
constexpr float kFadeSeconds = 0.2f;

void showArrow(Node& header, bool unfolded) {
    if (Node* arrow = header.child("Expand")) arrow->setVisible(!unfolded);
    if (Node* arrow = header.child("Fold")) arrow->setVisible(unfolded);
}

}  // namespace

/// A header that hangs from the top of a box with room for a panel below.
class UnfoldingList::Row final : public Node {
public:
    Row(std::string_view picture, PanelMaker makePanel)
        : header(add(std::make_unique<Header>(picture))), makePanel(std::move(makePanel)) {
        setRoom(0);
    }

    void setRoom(float room) {
        setSize({header.width(), header.height() + room});
        // The header is placed again because the top edge it hangs from moves with the height.
        header.place(inside(Anchor::Top));
    }

    Header& header;
    PanelMaker makePanel;
    Weak<Node> panel;
    float panelHeight = 0;
    bool unfolded = false;
};

void UnfoldingList::Header::setArrowGray(bool gray) {
    for (const char* name : {"Expand", "Fold"}) {
        if (Node* arrow = child(name)) arrow->setLook(gray ? Look::Gray : Look::Plain);
    }
}

UnfoldingList::UnfoldingList(Size viewSize, float gap, std::string rowPicture)
    : ListView(viewSize, gap), rowPicture_(std::move(rowPicture)) {
    onRowTapped = [this](int index) {
        if (isBusy()) return;
        playButtonSound();
        toggle(index);
    };
    // A moving row can vanish with a `clear`, so the touch state is derived, not remembered.
    everyFrame([this](float) { updateTouch(); });
}

UnfoldingList::Header& UnfoldingList::addRow(PanelMaker makePanel, float panelHeight) {
    Row& row = append(std::make_unique<Row>(rowPicture_, std::move(makePanel)));
    // The row is still only as high as its header here, so header and default panel together fill
    // the view: 500 - 90 leaves 410.
    row.panelHeight = panelHeight > 0 ? panelHeight : height() - row.height();
    if (row.makePanel) {
        const Placement arrow = at(1, 0.5f).offset(-44, 0);
        row.header.add(picture("secLVtoDbn1.png"), arrow.named("Fold"));
        row.header.add(picture("secLVtoDbn.png"), arrow.named("Expand"));
        showArrow(row.header, false);
    }
    return row.header;
}

UnfoldingList::Row* UnfoldingList::rowAt(int index) const {
    return dynamic_cast<Row*>(row(index));
}

bool UnfoldingList::isUnfolded(int index) const {
    const Row* row = rowAt(index);
    return row && row->unfolded;
}

bool UnfoldingList::isBusy() const {
    return moving_ && moving_->hasActions();
}

void UnfoldingList::setLocked(bool locked) {
    locked_ = locked;
    updateTouch();
}

void UnfoldingList::updateTouch() {
    const bool enabled = !locked_ && !isBusy();
    if (enabled != isTouchEnabled()) setTouchEnabled(enabled);
}

void UnfoldingList::toggle(int index) {
    Row* row = rowAt(index);
    if (!row || !row->makePanel || isBusy()) return;
    row->unfolded = !row->unfolded;
    showArrow(row->header, row->unfolded);
    moving_ = row;
    if (row->unfolded) {
        unfold(*row, index);
    } else {
        fold(*row);
    }
    // Turns touch off at once rather than at the next frame.
    updateTouch();
}

void UnfoldingList::unfold(Row& row, int index) {
    layOut();
    // How far the row's top lies below the view's top: with a height of 500, an offset of -300 and
    // a row top of 650, it is 500 - 350 = 150.
    const float startDepth = height() - (offset().y + row.box().top());
    const auto grow = [this, &row, startDepth](Node&, float progress) {
        row.setRoom(progress * row.panelHeight);
        layOut();
        // Leaves the row's top at (1 - progress) of its starting depth, so 150 becomes 75 half way
        // and 0 at the end. The top is read again at each step because growing the row changes the
        // layout.
        setOffset({offset().x, height() - (1 - progress) * startDepth - row.box().top()});
    };
    const auto showPanel = [this, &row, index] {
        NodePtr panel = row.makePanel({row.width(), row.panelHeight});
        if (!panel) return;
        row.panel = row.add(std::move(panel), inside(Anchor::Bottom));
        row.panel->setOpacity(0);
        row.panel->run(act::fadeIn(kFadeSeconds));
        if (onUnfolded) onUnfolded(index);
    };
    // The closing delay lasts as long as the panel's fade, which keeps the list busy until the
    // panel is fully shown.
    row.run({act::tween(kGrowSeconds, grow), act::call(showPanel), act::delay(kFadeSeconds)});
}

void UnfoldingList::fold(Row& row) {
    if (row.panel) row.panel->run({act::fadeOut(kFadeSeconds), act::remove()});
    const auto shrink = [&row](Node&, float progress) { row.setRoom((1 - progress) * row.panelHeight); };
    // The wait equals the fade above, so the room closes only once the panel has faded out.
    row.run({act::delay(kFadeSeconds), act::tween(kGrowSeconds, shrink)});
}

}  // namespace game::ui
