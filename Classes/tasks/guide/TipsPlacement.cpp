#include "tasks/guide/TipsPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {
namespace {

/// Between the arrow's far end and the box, and between the box and the screen's edge.
constexpr float kGap = 6;
/// Covering the hole or the arrow is worse than covering any amount of words.
constexpr float kBlocksTheWay = 1e9f;
/// An arrow across a word reads as pointing at it, however little of it the arrow takes.
constexpr float kCrossesWord = 200;
/// A control is larger than its words, most of it a picture, and may be covered before them.
constexpr float kControlShare = 0.25f;
/// How far from the room kept clear around the arrow's end the box still meets it. A box that stands further off
/// seems to point at nothing, and stays there only where it covers less than it would nearer.
constexpr float kMeetsArrow = 24;
/// What a point of distance from the hole, or from the place asked for, costs against a point of covered words.
constexpr float kFarShare = 0.5f;
/// The side asked for wins over another that covers no more than this of words.
constexpr float kWantedSide = 40;
/// An arrow off the middle of a side, or slanting from a corner not asked for, wins only where it crosses fewer words,
/// and so does one with the shorter swing.
constexpr float kOffMiddle = 15;
constexpr float kShortSwing = 10;
/// A narrower, taller shape reads worse, and wins only where it covers less.
constexpr float kNarrowerShape = 30;
/// A box that holds any other.
constexpr Rect kEverywhere{{-1e6f, -1e6f}, {2e6f, 2e6f}};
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

/// One way for the arrow to point at the hole, and what it costs before the box is placed: the words that it crosses,
/// and how far it strays from the middle of the side asked for.
struct ArrowPose {
    GuideArrow side;
    Vec2 foot;
    float swing = kArrowSwing;
    float cost = 0;
};

/// What of the polygon lies on the kept side of one of a box's edges: where `side` of a point, less `bound`, is not
/// below zero.
template <typename Side>
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Side side, float bound) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float a = side(from) - bound;
        const float b = side(to) - bound;
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

/// The upright box around the part of a convex polygon, its corners given in turn, that lies in `box`: of no size
/// where none does. Tighter than the box around a turned rectangle, whose corners stand off its sides.
Rect boundsWithin(std::span<const Vec2> polygon, const Rect& box) {
    std::vector<Vec2> part(polygon.begin(), polygon.end());
    part = cut(
        part, [](Vec2 p) { return p.x; }, box.left());
    part = cut(
        part, [](Vec2 p) { return -p.x; }, -box.right());
    part = cut(
        part, [](Vec2 p) { return p.y; }, box.bottom());
    part = cut(
        part, [](Vec2 p) { return -p.y; }, -box.top());
    if (part.empty()) return {box.origin, {}};
    Vec2 low = part.front();
    Vec2 high = part.front();
    for (const Vec2 point : part) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

/// All that the arrow sweeps through along its swing, corner by corner: its picture, turned, from the hole's edge to
/// the far end of its reach.
std::array<Vec2, 4> arrowSpan(const ArrowPose& pose) {
    const Vec2 along = directionOf(pose.side);
    const Vec2 across = Vec2{along.y, -along.x} * (kArrowLength / 2);
    const Vec2 end = pose.foot + along * (kArrowLength + pose.swing);
    return {pose.foot - across, pose.foot + across, end + across, end - across};
}

/// How much of `thing` the arrow takes, by the box around that part.
float arrowOver(const std::array<Vec2, 4>& span, const Rect& thing) {
    return boundsWithin(span, thing).area();
}

/// In points of covered words, of what the arrow takes outside the hole, which is the arrow's to point at.
float coveredByArrow(const ArrowPose& pose, const Rect& hole, TipsObstacles clear) {
    const auto span = arrowSpan(pose);
    const auto outside = [&](const Rect& thing) {
        return arrowOver(span, thing) - arrowOver(span, hole.intersection(thing));
    };
    float area = 0;
    for (const Rect& word : clear.words) {
        if (const float crossed = outside(word); crossed > 0) area += crossed + kCrossesWord;
    }
    for (const Rect& control : clear.controls) {
        // The control pointed at stands in the hole, and so may what holds it.
        if (control.intersection(hole).area() == 0) area += kControlShare * outside(control);
    }
    return area;
}

/// Every way for the arrow to point at the hole that keeps it on the screen: from the middle of each side, from
/// nearer either end of it, and slanting from each corner.
std::vector<ArrowPose> arrowPoses(const Rect& hole, GuideArrow wanted, const Rect& screen, TipsObstacles clear) {
    struct Foot {
        GuideArrow side;
        Vec2 share;
    };
    constexpr std::array kFeet{
        Foot{GuideArrow::Above, {0.5f, 1}},   Foot{GuideArrow::Below, {0.5f, 0}},   Foot{GuideArrow::Left, {0, 0.5f}},
        Foot{GuideArrow::Right, {1, 0.5f}},   Foot{GuideArrow::Above, {0.2f, 1}},   Foot{GuideArrow::Above, {0.8f, 1}},
        Foot{GuideArrow::Below, {0.2f, 0}},   Foot{GuideArrow::Below, {0.8f, 0}},   Foot{GuideArrow::Left, {0, 0.2f}},
        Foot{GuideArrow::Left, {0, 0.8f}},    Foot{GuideArrow::Right, {1, 0.2f}},   Foot{GuideArrow::Right, {1, 0.8f}},
        Foot{GuideArrow::AboveRight, {1, 1}}, Foot{GuideArrow::BelowRight, {1, 0}}, Foot{GuideArrow::BelowLeft, {0, 0}},
        Foot{GuideArrow::AboveLeft, {0, 1}},
    };
    std::vector<ArrowPose> poses;
    for (const Foot& foot : kFeet) {
        for (const float swing : {kArrowSwing, kArrowSwing / 3}) {
            ArrowPose pose{foot.side, hole.at(foot.share), swing};
            // An arrow that would leave the screen points from nowhere.
            const auto span = arrowSpan(pose);
            if (arrowOver(span, screen) < arrowOver(span, kEverywhere) * 0.75f) continue;
            const bool middle = foot.share.x == 0.5f || foot.share.y == 0.5f;
            pose.cost = coveredByArrow(pose, hole, clear) + (foot.side == wanted ? -kWantedSide : 0) +
                        (middle || foot.side == wanted ? 0 : kOffMiddle) + (swing < kArrowSwing ? kShortSwing : 0);
            poses.push_back(pose);
        }
    }
    return poses;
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
    std::vector<ArrowPose> poses = arrowPoses(hole, wanted, screen, clear);
    if (poses.empty()) poses.push_back({wanted, hole.center()});
    // The cheapest first, so that the search for a place can stop at the first that costs more than one found.
    std::ranges::stable_sort(poses, {}, &ArrowPose::cost);
    struct Sweep {
        std::array<Vec2, 4> span;
        Rect bounds;
        /// Where the box meets the arrow's far end.
        Vec2 tail;
    };
    std::vector<Sweep> sweeps;
    for (const ArrowPose& pose : poses) {
        const auto span = arrowSpan(pose);
        sweeps.push_back({span, boundsWithin(span, kEverywhere),
                          pose.foot + directionOf(pose.side) * (kArrowLength * 1.5f + pose.swing + kGap)});
    }
    // The pose that the box's place settles on, for each place tried.
    std::size_t chosen = 0;
    const auto cost = [&](const TipsFootprint& tips, Vec2 center) {
        const auto pieces = piecesOf(boxAround(center, tips.box), tips);
        const bool overHole =
            std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.intersection(hole).area() > 0; });
        float c = kBlocksTheWay * 2;
        for (std::size_t i = 0; i < poses.size() && poses[i].cost < c; ++i) {
            const Sweep& sweep = sweeps[i];
            float mine = poses[i].cost + kFarShare * std::max(0.f, distance(pieces[0], {sweep.tail, {}}) - kMeetsArrow);
            if (mine >= c) continue;
            const auto overArrow = [&](const Rect& piece) {
                return piece.intersection(sweep.bounds).area() > 0 && arrowOver(sweep.span, piece) > 0;
            };
            if (overHole || std::ranges::any_of(pieces, overArrow)) mine += kBlocksTheWay;
            if (mine < c) c = mine, chosen = i;
        }
        // Words are counted only where they could tell two places apart.
        return c < kBlocksTheWay ? c + covered(center, tips, clear) : c;
    };
    TipsPlace place = cheapest(shapes, screen, cost);
    cost(shapes[place.shape], place.center);
    place.arrow = poses[chosen].side;
    place.arrowFoot = poses[chosen].foot;
    place.arrowSwing = poses[chosen].swing;
    return place;
}

TipsPlace placeTipsNear(Vec2 wanted, std::span<const TipsFootprint> shapes, const Rect& screen, TipsObstacles clear) {
    return cheapest(shapes, screen, [&](const TipsFootprint& tips, Vec2 center) {
        return covered(center, tips, clear) + kFarShare * std::hypot(center.x - wanted.x, center.y - wanted.y);
    });
}

}  // namespace game
