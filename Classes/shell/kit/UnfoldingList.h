#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/Widgets.h"

namespace game::ui {

/// A list whose rows unfold, at a tap, into a detail panel, travelling to the top as they do. Several rows may be open.
/// Taps are ignored while a row moves, and `clear` is safe at any moment.
class UnfoldingList final : public ListView {
public:
    /// Makes a row's panel, of the given size, each time the row unfolds.
    using PanelMaker = std::function<NodePtr(Size size)>;

    /// A row's header, for the caller to fill.
    class Header final : public NineSlice {
    public:
        using NineSlice::NineSlice;
        /// Greys the arrow, as for something that the player cannot afford.
        void setArrowGray(bool gray);
    };

    explicit UnfoldingList(Size viewSize, float gap = 10, std::string rowPicture = "secLVtextBg01.png");

    /// A row without a maker has no arrow and does not unfold. Its panel is as high as the rest of the view unless a
    /// height is given.
    Header& addRow(PanelMaker makePanel = {}, float panelHeight = 0);
    /// As a tap would, without the sound. An index out of range is ignored.
    void toggle(int index);
    bool isUnfolded(int index) const;
    bool isBusy() const;
    /// Stops all scrolling and tapping of rows, for the newbie guide; buttons in the rows still work.
    void setLocked(bool locked);

    /// A row's panel has appeared.
    std::function<void(int index)> onUnfolded;

private:
    class Row;

    Row* rowAt(int index) const;
    void unfold(Row& row, int index);
    void fold(Row& row);
    void updateTouch();

    std::string rowPicture_;
    Weak<Node> moving_;
    bool locked_ = false;
};

}  // namespace game::ui
