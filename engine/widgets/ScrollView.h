#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window on a larger `content()` node, dragged with inertia and pinched to zoom; the mouse wheel zooms it or,
/// when it does not zoom, scrolls it.
/// It shares its touches, and takes
/// none while it is not shown.
///
/// The offset is the position of the content's bottom-left corner in the view, so it is 0 or negative. Content that is
/// smaller than the view rests at the view's top left.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };

    /// Clips and bounces; the content starts as large as the view.
    explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);
    ~ScrollView() override;

    Node& content() const { return *content_; }
    /// Keeps the distance from the content's top left to the view's, as far as the new size allows: a new view thus
    /// opens at its top.
    void setContentSize(Size size);

    Vec2 offset() const;
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    /// At once, ending any glide; kept within the limits.
    void setOffset(Vec2 offset);
    /// Glides there; `onRest` follows.
    void scrollTo(Vec2 offset, float seconds);
    void scrollToTop();
    void scrollToBottom();
    /// Brings a point of the content to the middle of the view, as far as the limits allow.
    void centerOn(Vec2 contentPoint, float seconds = 0);
    /// Scrolls as little as is needed to show a descendant of the content.
    void reveal(const Node& node);
    /// The part of the content in view, in the content's coordinates.
    Rect visibleContent() const;

    float zoom() const;
    /// About the middle of the view.
    void setZoom(float zoom);
    /// 1 and 1 until set.
    void setZoomRange(float least, float most);

    Direction direction() const { return direction_; }
    void setBounces(bool bounces);
    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled);
    /// A finger is moving the content.
    bool isDragging() const;
    /// Dragged, gliding or bouncing.
    bool isMoving() const;

    /// The offset has changed, for whatever reason.
    std::function<void()> onScroll;
    std::function<void()> onZoom;
    /// A drag, with its glide and bounce, or a `scrollTo` has ended.
    std::function<void()> onRest;
    /// A touch has ended without having dragged; the point is in world coordinates.
    std::function<void(Vec2 world)> onClick;

protected:
    /// For derived views; each runs before the public callback.
    virtual void didScroll() {}
    virtual void didClick(Vec2 /*world*/) {}

    /// During `didClick`: whether a button in front of the view has taken the same touch.
    bool isClickOnButton() const { return onButton_; }
    void onResized() override;

private:
    enum class Motion { Resting, Dragged, Coasting, Gliding };

    struct Finger {
        int id;
        /// In the view's coordinates, as of the last move that counted.
        Vec2 point;
    };

    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };

    Claim touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    /// False when the finger was not down.
    bool lift(int fingerId);
    /// False when the view has nothing to zoom or scroll.
    bool turnWheel(Vec2 point, float notches);
    bool startsDrag(const Touch& touch) const;
    void drag(Vec2 delta);
    void pinch(Finger& moved, Vec2 point);

    void advance(float seconds);
    void coast(float seconds);
    void glide(float seconds);
    void comeToRest();

    Vec2 alongAxes(Vec2 vector) const;
    Vec2 limited(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void shiftContent(Vec2 shift);
    void zoomAbout(Vec2 point, float zoom);

    Node* content_;
    Direction direction_;
    Motion motion_ = Motion::Resting;
    std::vector<Finger> fingers_;
    /// In points a second.
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    Glide glide_;
    float viewHeight_;
    float leastZoom_ = 1;
    float mostZoom_ = 1;
    bool bounces_ = true;
    bool touchEnabled_ = true;
    bool onButton_ = false;
    /// The touch is still a click: one finger, and not swallowed by a button.
    bool mayClick_ = false;
};

}  // namespace engine
