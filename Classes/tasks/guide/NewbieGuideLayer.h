#pragma once

#include "shell/kit/Layer.h"

namespace engine {
class Label;
}

namespace game {

/// The side of the hole from which the guide's arrow points at it, as the arrow's rotation in degrees.
enum class GuideArrow { Above = 0, Right = 90, Below = 180, BelowLeft = 225 };

/// The overlay of one step of the newbie guide: a text, and a hole over the one control that the player may use. A
/// touch that begins in the hole goes on to the game, and every other is swallowed, even while the overlay is hidden.
/// It lies on the visible area, and has no hole until it is given one. An alert is lifted over it, to be answered.
class NewbieGuideLayer final : public Layer {
public:
    static NewbieGuideLayer* getInstance() { return Live<NewbieGuideLayer>::get(); }

    NewbieGuideLayer();

    void setTipsContent(std::string text);
    void setTipsPosition(Vec2 center);
    /// Comes before the position, since the arrow stands on the hole's edge.
    void setCouldTouchSize(Size size);
    void setCouldTouchPositionAndArrowRotate(Vec2 center, GuideArrow side);
    /// Shows or hides the hole's frame. The hole works either way.
    void setCouldTouchVisiable(bool visible);
    /// Keeps the hole shut until the overlay has faded in.
    void showWithFadeIn(float delay);
    /// Shows only the text, and runs the callback whenever a touch ends, wherever it is.
    void showTipsWaitClick(std::string text, std::function<void()> onTap);

private:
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
    Node* figure_;
    Node* hole_;
    Node* holeFrame_;
    Node* arrow_;
    bool couldTouch_ = true;
    std::function<void()> onTap_;
};

}  // namespace game
