#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window on a larger `content()` node, dragged with inertia and pinched to zoom. It shares its touches, and takes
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

private:
    Node* content_;
    Direction direction_;
};

}  // namespace engine
