/*
 * Asks the director afresh on each call and keeps no copy, so results follow a change of the
 * window or design size.
 */
#include "shell/kit/VisibleRect.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace game::VisibleRect {

Rect getVisibleRect() {
    return Director::get().visibleRect();
}

float fitScale() {
    const Size visible = getVisibleSize();
    const Size design = Director::get().designSize();
    return std::min(visible.width / design.width, visible.height / design.height);
}

}  // namespace game::VisibleRect
