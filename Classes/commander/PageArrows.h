#pragma once

#include "shell/kit/PagedScrollView.h"

namespace game {

/// Adds the two bobbing arrows that turn a ring of pages, named "previous" and "next", to the ring's parent. They stand
/// `inset` points inside its left and right edges, at `height` of its own.
void addPageArrows(PagedScrollView& pages, float inset, float height);

}  // namespace game
