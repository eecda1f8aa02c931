#include "tasks/guide/TipsPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace game {
namespace {

/// Between the arrow's far end and the box, and between the box and the screen's edge.
constexpr float kGap = 6;
constexpr float kArrowWidth = 60;
/// Covering the hole or the arrow is worse than covering any amount of words.
constexpr float kBlocksTheWay = 1e9f;
/// A control is larger than its words, most of it a picture, and may be covered before them.
constexpr float kControlShare = 0.25f;
/// How far from a corner of the box the arrow meets it, at most.
constexpr float kCornerInset = 40;
/// How far from the room kept clear around the arrow's end the box still meets it. A box that stands further off
/// seems to point at nothing, and stays there only where it covers less than it would nearer.
constexpr float kMeetsArrow = 24;
/// What a point of distance from the hole, or from the place asked for, costs against a point of covered words.
constexpr float kFarShare = 0.5f;
/// The side asked for wins over another that covers no more than this of words.
constexpr float kWantedSide = 40;
/// A narrower, taller shape reads worse, and wins only where it covers less.
constexpr float kNarrowerShape = 30;
/// The places tried for the box's middle lie on a grid of this step.
constexpr float kGrid = 8;

Rect boxAround(Vec2 center, Size size) {
    return {center - size.at(Anchor::Center), size};
}

/// The box, its figure and its close button.
std::array<Rect, 3> piecesOf(const Rect& box, const TipsFootprint& tips) {
    return {
        box, {box.origin + tips.figure.origin, tips.figure.size}, {box.origin + tips.close.origin, tips.close.size}};
}

/// Moves the box as little as takes to keep it and its figure inside the screen.
Vec2 keepInside(Vec2 center, const TipsFootprint& tips, const Rect& screen) {
    const auto pieces = piecesOf(boxAround(center, tips.box), tips);
    const Rect whole = pieces[0].united(pieces[1]).united(pieces[2]);
    const auto shift = [](float low, float high, float min, float max) {
        if (high - low > max - min) return min - low;
        return low < min ? min - low : high > max ? max - high : 0.f;
    };
    return center + Vec2{shift(whole.left(), whole.right(), screen.left() + kGap, screen.right() - kGap),
                         shift(whole.bottom(), whole.top(), screen.bottom() + kGap, screen.top() - kGap)};
}

/// In points of covered words.
float covered(Vec2 center, const TipsFootprint& tips, TipsObstacles clear) {
    float area = 0;
    for (const Rect& piece : piecesOf(boxAround(center, tips.box), tips)) {
        for (const Rect& word : clear.words) area += piece.intersection(word).area();
        for (const Rect& control : clear.controls) area += kControlShare * piece.intersection(control).area();
    }
    return area;
}

Vec2 directionOf(GuideArrow side) {
    const float radians = static_cast<float>(side) * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

Vec2 edgeOf(const Rect& hole, GuideArrow side) {
    switch (side) {
        case GuideArrow::Right: return hole.at(Anchor::Right);
        case GuideArrow::Below: return hole.at(Anchor::Bottom);
        case GuideArrow::BelowLeft: return hole.at(Anchor::BottomLeft);
        case GuideArrow::Left: return hole.at(Anchor::Left);
        case GuideArrow::Above: break;
    }
    return hole.at(Anchor::Top);
}

Vec2 arrowEnd(const Rect& hole, GuideArrow side) {
    return edgeOf(hole, side) + directionOf(side) * kArrowReach;
}

/// What the arrow sweeps through.
Rect arrowSpan(const Rect& hole, GuideArrow side) {
    const Size square{kArrowWidth, kArrowWidth};
    return boxAround(edgeOf(hole, side), square).united(boxAround(arrowEnd(hole, side), square));
}

/// In points of covered words, of what the arrow itself takes along its swing, outside the hole, which is the
/// arrow's to point at: a slanting arrow crosses less than the box around it.
float coveredByArrow(const Rect& hole, GuideArrow side, TipsObstacles clear) {
    constexpr std::array kAlong{0.25f, 0.5f, 0.75f};
    constexpr Size kPiece{kArrowReach / 2, kArrowReach / 2};
    float area = 0;
    for (const float along : kAlong) {
        const Rect piece = boxAround(edgeOf(hole, side) + directionOf(side) * (kArrowReach * along), kPiece);
        const Rect inHole = piece.intersection(hole);
        const auto outside = [&](const Rect& thing) {
            return piece.intersection(thing).area() - inHole.intersection(thing).area();
        };
        for (const Rect& word : clear.words) area += outside(word);
        for (const Rect& control : clear.controls) {
            // The control pointed at stands in the hole, and so may what holds it.
            if (control.intersection(hole).area() == 0) area += kControlShare * outside(control);
        }
    }
    return area;
}

/// The side from which an arrow between the box and the hole points, if the box lies wholly past one.
std::optional<GuideArrow> sideFacing(const Rect& box, const Rect& hole) {
    const float reach = kArrowReach + kGap;
    if (box.right() < hole.left() && box.top() < hole.bottom()) return GuideArrow::BelowLeft;
    if (box.bottom() >= hole.top() + reach) return GuideArrow::Above;
    if (box.top() <= hole.bottom() - reach) return GuideArrow::Below;
    if (box.left() >= hole.right() + reach) return GuideArrow::Right;
    if (box.right() <= hole.left() - reach) return GuideArrow::Left;
    return std::nullopt;
}

/// The part of the box's edge that faces the hole along which the arrow may meet it: short of the corners, but for a
/// slanting arrow, which meets a corner.
Rect meetingEdge(const Rect& box, GuideArrow side) {
    const auto inset = [](float length) { return std::min(kCornerInset, length / 2); };
    switch (side) {
        case GuideArrow::Above:
        case GuideArrow::Below: {
            const float dx = inset(box.size.width);
            return {box.origin + Vec2{dx, 0}, {box.size.width - 2 * dx, box.size.height}};
        }
        case GuideArrow::Right:
        case GuideArrow::Left: {
            const float dy = inset(box.size.height);
            return {box.origin + Vec2{0, dy}, {box.size.width, box.size.height - 2 * dy}};
        }
        case GuideArrow::BelowLeft: break;
    }
    return box;
}

/// How far apart the two are, edge to edge.
float distance(const Rect& a, const Rect& b) {
    const float dx = std::max({0.f, a.left() - b.right(), b.left() - a.right()});
    const float dy = std::max({0.f, a.bottom() - b.top(), b.bottom() - a.top()});
    return std::hypot(dx, dy);
}

/// The cheapest place for the box's middle of a grid over the screen, in each shape; the first found wins a tie.
template <typename Cost>
TipsPlace cheapest(std::span<const TipsFootprint> shapes, const Rect& screen, Cost cost) {
    TipsPlace best{keepInside(screen.center(), shapes.front(), screen)};
    float bestCost = cost(shapes.front(), best.center);
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        for (float y = screen.bottom(); y <= screen.top(); y += kGrid) {
            for (float x = screen.left(); x <= screen.right(); x += kGrid) {
                const Vec2 center = keepInside({x, y}, shapes[shape], screen);
                const float c = cost(shapes[shape], center) + kNarrowerShape * static_cast<float>(shape);
                if (c < bestCost) bestCost = c, best = {center, shape};
            }
        }
    }
    return best;
}

}  // namespace

TipsPlace placeTipsBeside(const Rect& hole, GuideArrow wanted, std::span<const TipsFootprint> shapes,
                          const Rect& screen, TipsObstacles clear) {
    const auto cost = [&](const TipsFootprint& tips, Vec2 center) {
        const Rect box = boxAround(center, tips.box);
        const auto side = sideFacing(box, hole);
        if (!side) return kBlocksTheWay * 2;
        const Rect arrow = arrowSpan(hole, *side);
        const Vec2 meeting = arrowEnd(hole, *side) + directionOf(*side) * (kArrowWidth / 2 + kGap);
        const float apart = distance(meetingEdge(box, *side), {meeting, {}});
        float c = kFarShare * std::max(0.f, apart - kMeetsArrow);
        // An arrow that would leave the screen points from nowhere.
        if (arrow.intersection(screen).area() < arrow.area() * 0.75f) c += kBlocksTheWay;
        for (const Rect& piece : piecesOf(box, tips)) {
            if (piece.intersection(hole).area() > 0 || piece.intersection(arrow).area() > 0) c += kBlocksTheWay;
        }
        // Words are counted only where they could tell two places apart.
        if (c < kBlocksTheWay) c += covered(center, tips, clear) + coveredByArrow(hole, *side, clear);
        return *side == wanted ? c - kWantedSide : c;
    };
    TipsPlace place = cheapest(shapes, screen, cost);
    place.arrow = sideFacing(boxAround(place.center, shapes[place.shape].box), hole).value_or(wanted);
    return place;
}

TipsPlace placeTipsNear(Vec2 wanted, std::span<const TipsFootprint> shapes, const Rect& screen, TipsObstacles clear) {
    return cheapest(shapes, screen, [&](const TipsFootprint& tips, Vec2 center) {
        return covered(center, tips, clear) + kFarShare * std::hypot(center.x - wanted.x, center.y - wanted.y);
    });
}

}  // namespace game
