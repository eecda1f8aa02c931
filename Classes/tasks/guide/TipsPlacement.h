#pragma once

#include <array>
#include <span>

#include "shell/Prelude.h"

namespace game {

/// The side of the hole from which the guide's arrow points at it, as the arrow's rotation in degrees. A slanting arrow
/// stands on the hole's corner, or a little off it along its slant where what stands beside the corner leaves room
/// only further out.
enum class GuideArrow {
    Above = 0,
    AboveRight = 45,
    Right = 90,
    BelowRight = 135,
    Below = 180,
    BelowLeft = 225,
    Left = 270,
    AboveLeft = 315,
};

/// What the guide's text takes of the screen: its box, the figure that stands at its top-left corner, and the close
/// button on its top-right corner.
struct TipsFootprint {
    Size box;
    /// Both relative to the box's bottom-left corner. A figure of no size is left out.
    Rect figure;
    Rect close;
    /// In points of covered words, what the shape costs before what it covers: a narrower, taller box reads worse, and
    /// so does a smaller figure or none.
    float cost = 0;
};

/// Where the text box goes, by its middle, in which of the shapes offered, from which side the arrow points, and the
/// point of the hole's edge on which the arrow's tip stands.
struct TipsPlace {
    Vec2 center;
    std::size_t shape = 0;
    GuideArrow arrow = GuideArrow::Above;
    Vec2 arrowFoot;
    float arrowSwing = 0;
    float arrowLength = 0;
};

/// The arrow's picture is this long and as wide, and swings this far from the hole and back; a third as far where
/// the whole swing would cross words. Where even that would, the arrow is drawn smaller, down to half its length.
inline constexpr float kArrowLength = 60;
inline constexpr float kArrowSwing = 30;
/// The distance from the hole's edge to the far end of the arrow, at the far end of its whole swing.
inline constexpr float kArrowReach = kArrowLength + kArrowSwing;

/// What the text should keep clear of, in the world's space: the words on the screen, its controls, which may be
/// covered before words, and the pictures that are read, icons, bars and stars, covered after controls.
struct TipsObstacles {
    std::span<const Rect> words;
    std::span<const Rect> controls;
    std::span<const Rect> pictures = {};
};

/// The frame around the hole draws its rim this deep inside its edge at its whole size, a line and a glow that fades
/// inwards, and nothing further in; drawn smaller, its rim is as much thinner.
inline constexpr float kFrameRim = 14;
/// The frame stands at least this far outside the hole, as the control it shows may be drawn a little larger than the
/// hole that a tap must hit.
inline constexpr float kFrameMargin = 6;
/// The sizes at which the frame may be drawn, largest first.
inline constexpr std::array kFrameScales{1.f, 0.75f, 0.5f, 0.3f};

/// The box of the frame around a hole, and the share of its whole size at which it is drawn.
struct FramePlace {
    Rect box;
    float scale = 1;
};

/// A picture within the frame that fills this share of its width and of its height is the control that it frames.
inline constexpr float kFramedShare = 0.75f;

/// Whether the rim of a frame of box `frame`, `rim` deep, lies on `thing`, a word or else a picture that is read. The
/// control that the frame frames, and a picture that holds what is on `screen` of the frame, which it stands on, are
/// not covered.
bool rimCovers(const Rect& frame, float rim, const Rect& thing, bool isWord, const Rect& screen);

/// Fits the frame around `hole` so that its rim lies on none of the `words` and `pictures` that are read, where that
/// can be. It takes in, clear of its rim, what belongs to the control, whose middle lies in the hole, such as its
/// caption or the plate under it, and draws back from what does not, no further than a little inside the hole and
/// never past what it takes in. Where the rim at its
/// whole size would still lie on something, the frame is drawn smaller, down to under a third of its size; where even
/// then it would, the size that covers the least is kept. All in one space, as the world's.
FramePlace fitHoleFrame(const Rect& hole, std::span<const Rect> words, std::span<const Rect> pictures,
                        const Rect& screen);

/// Points the arrow at the hole from the side, and the point of that side, where it crosses the fewest words: the
/// middle of the side asked for is better, a straight arrow better than a slanting one. Puts the text at the arrow's
/// far end, ahead of it or beside it, wholly inside `screen`, over as little of `clear` as can be, in one of `shapes`
/// (the same text wrapped at several widths, its figure drawn at several sizes; an earlier one wins a tie). The box,
/// its figure and its close button never cover the hole or the arrow, nor stand off the arrow's end, if any place
/// avoids that. All in one space, as the world's. `shapes` is not empty.
TipsPlace placeTipsBeside(const Rect& hole, GuideArrow wanted, std::span<const TipsFootprint> shapes,
                          const Rect& screen, TipsObstacles clear);

/// The place nearest `wanted` (the box's middle) inside `screen` that covers the least of `clear`.
TipsPlace placeTipsNear(Vec2 wanted, std::span<const TipsFootprint> shapes, const Rect& screen, TipsObstacles clear);

}  // namespace game
