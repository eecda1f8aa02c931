#pragma once

#include "shell/Prelude.h"

/// The part of the design resolution that the window shows, in world coordinates. Inside a `Screen` use shares of its
/// own size instead: it already lies on this rectangle.
namespace game::VisibleRect {

Rect getVisibleRect();

inline Size getVisibleSize() {
    return getVisibleRect().size;
}
inline Vec2 left() {
    return getVisibleRect().at(Anchor::Left);
}
inline Vec2 right() {
    return getVisibleRect().at(Anchor::Right);
}
inline Vec2 top() {
    return getVisibleRect().at(Anchor::Top);
}
inline Vec2 bottom() {
    return getVisibleRect().at(Anchor::Bottom);
}
inline Vec2 center() {
    return getVisibleRect().center();
}
inline Vec2 leftTop() {
    return getVisibleRect().at(Anchor::TopLeft);
}
inline Vec2 rightTop() {
    return getVisibleRect().at(Anchor::TopRight);
}
inline Vec2 leftBottom() {
    return getVisibleRect().origin;
}
inline Vec2 rightBottom() {
    return getVisibleRect().at(Anchor::BottomRight);
}

/// The move that slides a full screen into view, and where it starts.
inline Vec2 MainLayerMove() {
    return {0, getVisibleSize().height};
}
inline Vec2 MainLayerPosition() {
    return leftBottom() - MainLayerMove();
}

/// The scale at which a layout made for the whole design resolution fits the visible area: 1 at 16:9, else less.
float fitScale();

}  // namespace game::VisibleRect
