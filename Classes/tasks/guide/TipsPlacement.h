#pragma once

#include <span>

#include "shell/Prelude.h"

namespace game {

/// The side of the hole from which the guide's arrow points at it, as the arrow's rotation in degrees.
enum class GuideArrow { Above = 0, Right = 90, Below = 180, BelowLeft = 225, Left = 270 };

/// What the guide's text takes of the screen: its box, the figure that stands at its top-left corner, and the close
/// button on its top-right corner.
struct TipsFootprint {
    Size box;
    /// Both relative to the box's bottom-left corner.
    Rect figure;
    Rect close;
};

/// Where the text box goes, by its middle, in which of the shapes offered, and from which side the arrow points.
struct TipsPlace {
    Vec2 center;
    std::size_t shape = 0;
    GuideArrow arrow = GuideArrow::Above;
};

/// The distance from the hole's edge to the far end of the arrow, at the far end of its swing.
inline constexpr float kArrowReach = 90;

/// What the text should keep clear of, in the world's space: the words on the screen, and its controls, which may be
/// covered before words.
struct TipsObstacles {
    std::span<const Rect> words;
    std::span<const Rect> controls;
};

/// Puts the text at the far end of the arrow, beside the hole and wholly inside `screen`, over as little of `clear` as
/// can be, in one of `shapes` (the same text wrapped at several widths; an earlier one wins a tie). Nearer the arrow's
/// end is better, and the wanted side is better still; the box, its figure and its close button never cover the hole
/// or the arrow, nor stand off the arrow's end, if any place avoids that. All in one space, as the world's. `shapes`
/// is not empty.
TipsPlace placeTipsBeside(const Rect& hole, GuideArrow wanted, std::span<const TipsFootprint> shapes,
                          const Rect& screen, TipsObstacles clear);

/// The place nearest `wanted` (the box's middle) inside `screen` that covers the least of `clear`.
TipsPlace placeTipsNear(Vec2 wanted, std::span<const TipsFootprint> shapes, const Rect& screen, TipsObstacles clear);

}  // namespace game
