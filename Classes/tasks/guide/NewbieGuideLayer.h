#pragma once

#include "shell/kit/Layer.h"
#include "tasks/guide/TipsPlacement.h"

namespace engine {
class Label;
}

namespace game {

/// The overlay of one step of the newbie guide: a text, and a hole over the one control that the player may use. A
/// touch that begins in the hole goes on to the game, and every other is swallowed, even while the overlay is hidden.
/// It lies on the visible area, and has no hole until it is given one. An alert is lifted over it, to be answered.
/// The text, its figure and its close button keep clear of the words and controls of the screen under it where they
/// can: at the far end of the arrow, which points from the side asked for unless another covers less; without a hole,
/// as near as they can to where the text was asked to be. Where every place would cover some, the figure is drawn
/// smaller or left out, and the arrow shorter. The hole's frame takes in the control's own caption and plate, and keeps
/// its rim off its neighbours', drawn thinner where it must; the hole keeps its size. It looks again whenever those
/// move, as the screen under a step may arrive after it.
class NewbieGuideLayer final : public Layer {
public:
    /// What the text keeps clear of.
    struct Sights {
        std::vector<Rect> words;
        std::vector<Rect> controls;
        std::vector<Rect> pictures;
        bool operator==(const Sights&) const = default;
    };

    static NewbieGuideLayer* getInstance() { return Live<NewbieGuideLayer>::get(); }

    NewbieGuideLayer();

    /// The frame fits the text, which wraps at the width of the frame's picture.
    void setTipsContent(std::string text);
    /// Where the text would be without a hole.
    void setTipsPosition(Vec2 center);
    /// Comes before the position, since the arrow stands on the hole's edge.
    void setCouldTouchSize(Size size);
    /// The side is the one that the arrow would rather point from.
    void setCouldTouchPositionAndArrowRotate(Vec2 center, GuideArrow side);
    /// Shows or hides the hole's frame. The hole works either way.
    void setCouldTouchVisiable(bool visible);
    /// Keeps the hole shut until the overlay has faded in.
    void showWithFadeIn(float delay);
    /// Makes the changes, each of which would place the text again, and places it once for all of them.
    void changeTogether(const std::function<void()>& changes);
    /// Shows only the text, and runs the callback whenever a touch ends, wherever it is.
    void showTipsWaitClick(std::string text, std::function<void()> onTap);

private:
    Sights sightsOnScreen() const;
    TextStyle tipsStyle(float room) const;
    void placeTips();
    /// Fits the hole's frame to what is read around it, and gives its box in the world's space.
    Rect fitFrame();
    /// `foot`, on the hole's edge, in the overlay's space; `scale`, of the arrow's picture.
    void pointArrow(GuideArrow side, Vec2 foot, float swing, float scale);
    void addTapHint();
    void setCouldTouch(bool couldTouch);
    Claim onTouchBegan(const Touch& touch) const;
    void onTouchEnded() const;
    void showCloseTips();

    Live<NewbieGuideLayer> live_{this};
    Node* tipsBox_;
    /// Sets the box off from the panels under it, which are of its colour.
    Node* tipsRim_;
    Label* tips_;
    Node* closeItem_;
    /// The sign to tap anywhere, while the text waits for that.
    Node* hint_ = nullptr;
    Node* figure_;
    Node* hole_;
    Node* holeFrame_;
    Node* arrow_;
    /// Those under the text when it was placed, and those of the frame before.
    Sights sights_;
    Sights lastSights_;
    Vec2 wantedTips_;
    GuideArrow wantedSide_ = GuideArrow::Above;
    bool couldTouch_ = true;
    bool placingLater_ = false;
    /// The figure stands on the text, unless that waits for a tap.
    bool figureShown_ = true;
    std::function<void()> onTap_;
};

}  // namespace game
