#include "tasks/guide/TipsPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
/// How much of a picture's height, or how many points across, an arrow may take and leave it whole to the eye.
constexpr float kSliverShare = 0.3f;
constexpr float kSliver = 3;
/// A word or a picture of which the box, its figure or its close button hides more than a sliver is lost to the eye,
/// where an arrow across it leaves most of it to be read: it costs twice as much.
constexpr float kHidesWhole = 2 * kCrossesWord;
/// A control is larger than its words, most of it a picture, and may be covered before them.
constexpr float kControlShare = 0.25f;
/// A picture that is read, an icon, a bar or a star, is covered before words, and after controls.
constexpr float kPictureShare = 0.5f;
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
/// A slanting arrow may stand this far off the hole's corner, along its slant, as the room between what stands on
/// either side of a corner widens away from it. It seems to point at less there, and wins only where every arrow that
/// stands on the hole would run into something, which reads as the arrow slipping under it.
constexpr float kStandOff = 14;
constexpr float kStoodOff = kCrossesWord / 2;
constexpr float kShortSwing = 10;
/// A smaller arrow is harder to see, and wins only where it crosses less, and less the smaller it is.
constexpr std::array kArrowScales{1.f, 0.75f, 0.5f};
constexpr float kSmallerArrow = 12;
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
    // A figure left out takes no room.
    const Rect whole = (tips.figure.isEmpty() ? pieces[0] : pieces[0].united(pieces[1])).united(pieces[2]);
    const auto shift = [](float low, float high, float min, float max) {
        if (high - low > max - min) return min - low;
        return low < min ? min - low : high > max ? max - high : 0.f;
    };
    const Vec2 inside = center + Vec2{shift(whole.left(), whole.right(), screen.left() + kGap, screen.right() - kGap),
                                      shift(whole.bottom(), whole.top(), screen.bottom() + kGap, screen.top() - kGap)};
    // The box is drawn on whole points, and is costed where it is drawn; the gap leaves room for the half point.
    return {std::round(inside.x), std::round(inside.y)};
}

/// The words, controls and pictures that each piece of a box could cover in one row of the grid: those that share
/// some of its height, by how much, in their order, words first; a word or a picture of which a piece would take
/// more than a sliver costs `kHidesWhole` more. Whatever else a piece could meet there covers nothing, so the sums are
/// those over all.
struct RowObstacles {
    struct Obstacle {
        float left;
        float right;
        float height;
        /// What a point of it costs.
        float share;
        /// What covering more than a sliver of it adds.
        float whole;
    };
    std::array<std::vector<Obstacle>, 3> pieces;

    RowObstacles(float y, const TipsFootprint& tips, TipsObstacles clear) {
        const auto boxes = piecesOf(boxAround({0, y}, tips.box), tips);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto add = [&](std::span<const Rect> things, float share, bool read) {
                for (const Rect& thing : things) {
                    const float height =
                        std::min(boxes[i].top(), thing.top()) - std::max(boxes[i].bottom(), thing.bottom());
                    if (height <= 0) continue;
                    const bool deep = height > kSliverShare * std::min(boxes[i].size.height, thing.size.height);
                    pieces[i].push_back({thing.left(), thing.right(), height, share, read && deep ? kHidesWhole : 0});
                }
            };
            add(clear.words, 1, true);
            add(clear.controls, kControlShare, false);
            add(clear.pictures, kPictureShare, true);
        }
    }
};

/// In points of covered words, added to `base` in the order of the pieces, the words, the controls, then the pictures.
/// Stops once the sum, with `extra`, reaches `stop`, which it can only grow past.
float covered(Vec2 center, const TipsFootprint& tips, const RowObstacles& near, float base, float extra, float stop) {
    float area = 0;
    const auto boxes = piecesOf(boxAround(center, tips.box), tips);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const float left = boxes[i].left();
        const float right = boxes[i].right();
        for (const RowObstacles::Obstacle& thing : near.pieces[i]) {
            const float width = std::min(right, thing.right) - std::max(left, thing.left);
            if (width <= 0) continue;
            area += thing.share * (width * thing.height) + (width > kSliver ? thing.whole : 0);
            if ((base + area) + extra >= stop) return area;
        }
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
    float length = kArrowLength;
    float cost = 0;
};

/// A quadrilateral cut by the four edges of a box: a convex polygon of at most eight corners. Rounding can leave a cut
/// polygon a hair short of convex, so each cut is allowed to double its corners.
struct Polygon {
    /// Left as they are until pushed: most are never used.
    std::array<std::array<float, 2>, 64> corners;
    std::size_t count = 0;

    void push(Vec2 corner) { corners[count++] = {corner.x, corner.y}; }
    Vec2 operator[](std::size_t i) const { return {corners[i][0], corners[i][1]}; }
};

/// What of the polygon lies on the kept side of one of a box's edges: where `side` of a point, less `bound`, is not
/// below zero.
template <typename Side>
void cut(const Polygon& polygon, Polygon& kept, Side side, float bound) {
    kept.count = 0;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.count];
        const float a = side(from) - bound;
        const float b = side(to) - bound;
        if (a >= 0) kept.push(from);
        if ((a >= 0) != (b >= 0)) kept.push(from + (to - from) * (a / (a - b)));
    }
}

/// The upright box around the part of a convex polygon, its corners given in turn, that lies in `box`: of no size
/// where none does. Tighter than the box around a turned rectangle, whose corners stand off its sides.
Rect boundsWithin(const std::array<Vec2, 4>& quad, const Rect& box) {
    Polygon part;
    Polygon other;
    for (const Vec2 corner : quad) part.push(corner);
    cut(
        part, other, [](Vec2 p) { return p.x; }, box.left());
    cut(
        other, part, [](Vec2 p) { return -p.x; }, -box.right());
    cut(
        part, other, [](Vec2 p) { return p.y; }, box.bottom());
    cut(
        other, part, [](Vec2 p) { return -p.y; }, -box.top());
    if (part.count == 0) return {box.origin, {}};
    Vec2 low = part[0];
    Vec2 high = part[0];
    for (std::size_t i = 0; i < part.count; ++i) {
        const Vec2 point = part[i];
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

/// All that the arrow sweeps through along its swing, corner by corner: its picture, turned, from the hole's edge to
/// the far end of its reach.
std::array<Vec2, 4> arrowSpan(const ArrowPose& pose) {
    const Vec2 along = directionOf(pose.side);
    const Vec2 across = Vec2{along.y, -along.x} * (pose.length / 2);
    const Vec2 end = pose.foot + along * (pose.length + pose.swing);
    return {pose.foot - across, pose.foot + across, end + across, end - across};
}

/// How much of `thing` the arrow takes, by the box around that part.
float arrowOver(const std::array<Vec2, 4>& span, const Rect& thing) {
    return boundsWithin(span, thing).area();
}

/// In points of covered words, of what the arrow takes outside the hole, which is the arrow's to point at. A slanting
/// arrow is counted by the upright box around its swing, as the eye takes in what stands in the corners beside it too.
float coveredByArrow(const ArrowPose& pose, const Rect& hole, TipsObstacles clear) {
    const Rect swing = boundsWithin(arrowSpan(pose), kEverywhere);
    const auto outside = [&](const Rect& thing) {
        return swing.intersection(thing).area() - swing.intersection(hole.intersection(thing)).area();
    };
    float area = 0;
    for (const Rect& word : clear.words) {
        if (const float crossed = outside(word); crossed > 0) area += crossed + kCrossesWord;
    }
    // The control pointed at stands over the hole's middle, and so may what holds it; one beside it may reach into the
    // room that the hole keeps around the control, and still be covered.
    const auto pointedAt = [&](const Rect& thing) { return thing.contains(hole.center()); };
    for (const Rect& control : clear.controls) {
        if (!pointedAt(control)) area += kControlShare * outside(control);
    }
    for (const Rect& picture : clear.pictures) {
        if (pointedAt(picture)) continue;
        area += kPictureShare * outside(picture);
        // A sliver off its edge leaves a picture whole to the eye; more reads as covering it.
        const Rect taken = swing.intersection(picture);
        if (taken.size.width > kSliver &&
            taken.size.height > kSliverShare * std::min(swing.size.height, picture.size.height)) {
            area += kCrossesWord;
        }
    }
    return area;
}

/// Every way for the arrow to point at the hole that keeps it on the screen: from the middle of each side, from
/// nearer either end of it, and slanting from each corner, each with its whole swing or a short one, and at each size.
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
        const bool slanting = static_cast<int>(foot.side) % 90 != 0;
        for (const float standOff : {0.f, kStandOff}) {
            if (standOff > 0 && !slanting) continue;
            for (std::size_t size = 0; size < kArrowScales.size(); ++size) {
                for (const float swing : {kArrowSwing, kArrowSwing / 3}) {
                    const Vec2 at = hole.at(foot.share) + directionOf(foot.side) * standOff;
                    ArrowPose pose{foot.side, at, swing, kArrowLength * kArrowScales[size]};
                    // An arrow that would leave the screen points from nowhere.
                    const auto span = arrowSpan(pose);
                    if (arrowOver(span, screen) < arrowOver(span, kEverywhere) * 0.75f) continue;
                    const bool middle = foot.share.x == 0.5f || foot.share.y == 0.5f;
                    pose.cost = coveredByArrow(pose, hole, clear) + (foot.side == wanted ? -kWantedSide : 0) +
                                (middle || foot.side == wanted ? 0 : kOffMiddle) +
                                (swing < kArrowSwing ? kShortSwing : 0) + kSmallerArrow * static_cast<float>(size) +
                                (standOff > 0 ? kStoodOff : 0);
                    poses.push_back(pose);
                }
            }
        }
    }
    return poses;
}

/// How far apart the two are, edge to edge.
float distance(const Rect& a, const Rect& b) {
    const float dx = std::max({0.f, a.left() - b.right(), b.left() - a.right()});
    const float dy = std::max({0.f, a.bottom() - b.top(), b.bottom() - a.top()});
    // Most often one of the two apart only one way, for which the root is not needed.
    return dx == 0 ? dy : dy == 0 ? dx : std::hypot(dx, dy);
}

constexpr float kNever = std::numeric_limits<float>::infinity();

/// What a place costs: `cell(tips, center, near, extra, stop)`, or, where that and `extra` could not come under
/// `stop`, any cost that does not either. `row(tips, y, extra, stop)` comes before the places of a row, whose `stop`
/// is no greater.
template <typename Row, typename Cell>
struct Costs {
    Row row;
    Cell cell;
};
template <typename Row, typename Cell>
Costs(Row, Cell) -> Costs<Row, Cell>;

/// The cheapest place for the box's middle of a grid over the screen, in each shape; the first found wins a tie.
/// Many places of the grid are moved to the same middle by `keepInside`, and are tried once. Each cost only grows
/// with what is added to it, which lets a place be told out as soon as it costs as much as the best one found.
template <typename Row, typename Cell>
TipsPlace cheapest(std::span<const TipsFootprint> shapes, const Rect& screen, TipsObstacles clear,
                   Costs<Row, Cell> base) {
    const auto& total = base.cell;
    TipsPlace best{keepInside(screen.center(), shapes.front(), screen)};
    const float firstOwn = shapes.front().cost;
    base.row(shapes.front(), best.center.y, firstOwn, kNever);
    float bestCost =
        total(shapes.front(), best.center, {best.center.y, shapes.front(), clear}, firstOwn, kNever) + firstOwn;
    // Moving the box inside the screen moves it across by what its place across asks, and up by what its height asks,
    // each alone; both only ever grow with the place, so equal middles come in runs.
    struct Grid {
        std::vector<float> columns;
        std::vector<float> rows;
    };
    std::vector<Grid> grids(shapes.size());
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        Grid& grid = grids[shape];
        for (float x = screen.left(); x <= screen.right(); x += kGrid) {
            const float middle = keepInside({x, screen.bottom()}, shapes[shape], screen).x;
            if (grid.columns.empty() || grid.columns.back() != middle) grid.columns.push_back(middle);
        }
        for (float y = screen.bottom(); y <= screen.top(); y += kGrid) {
            const float middle = keepInside({screen.left(), y}, shapes[shape], screen).y;
            if (grid.rows.empty() || grid.rows.back() != middle) grid.rows.push_back(middle);
        }
    }
    // A few places first, far apart: no place costing more than the cheapest of them can win, which spares the
    // search most of those that cost more than the first few it meets. One costing as much still can, if earlier.
    constexpr std::size_t kSample = 6;
    float bound = bestCost;
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        const float own = shapes[shape].cost;
        const Grid& grid = grids[shape];
        for (std::size_t row = kSample / 2; row < grid.rows.size(); row += kSample) {
            base.row(shapes[shape], grid.rows[row], own, bound);
            const RowObstacles near(grid.rows[row], shapes[shape], clear);
            for (std::size_t column = kSample / 2; column < grid.columns.size(); column += kSample) {
                const Vec2 center{grid.columns[column], grid.rows[row]};
                bound = std::min(bound, total(shapes[shape], center, near, own, bound) + own);
            }
        }
    }
    bound = std::nextafter(bound, kNever);
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        const float own = shapes[shape].cost;
        const Grid& grid = grids[shape];
        for (const float y : grid.rows) {
            base.row(shapes[shape], y, own, std::min(bestCost, bound));
            const RowObstacles near(y, shapes[shape], clear);
            for (const float x : grid.columns) {
                const float stop = std::min(bestCost, bound);
                const float c = total(shapes[shape], {x, y}, near, own, stop) + own;
                if (c < stop) bestCost = c, best = {{x, y}, shape};
            }
        }
    }
    return best;
}

/// A sliver under the rim's outer line, which hides nothing: a few points, less where the rim is thin.
float hairOf(float rim) {
    return std::min(2.5f, 0.3f * rim);
}

Rect grownBy(const Rect& box, float by) {
    return {box.origin - Vec2{by, by}, {box.size.width + 2 * by, box.size.height + 2 * by}};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
}

/// The control that the frame frames: a picture within it that fills most of it.
bool framed(const Rect& frame, const Rect& picture) {
    return holds(frame, picture) && picture.size.width >= kFramedShare * frame.size.width &&
           picture.size.height >= kFramedShare * frame.size.height;
}

/// A word hidden costs more than a picture.
float coveredByRim(const Rect& frame, float rim, std::span<const Rect> words, std::span<const Rect> pictures,
                   const Rect& screen) {
    float covered = 0;
    for (const Rect& word : words) covered += rimCovers(frame, rim, word, true, screen) ? 2 : 0;
    for (const Rect& picture : pictures) covered += rimCovers(frame, rim, picture, false, screen) ? 1 : 0;
    return covered;
}

/// The frame with a rim `rim` deep: first it takes in what is the control's, then draws back from the rest.
Rect fitWithRim(const Rect& hole, float rim, std::span<const Rect> words, std::span<const Rect> pictures,
                const Rect& screen) {
    const auto own = [&hole](const Rect& thing) { return hole.contains(thing.center()); };
    const float hair = hairOf(rim);
    Rect frame = grownBy(hole, kFrameMargin);
    // What the frame may not draw back past: what it has to keep in view, and most of the hole, as the rim may lie on
    // the edge of what the hole shows where nothing in it is read.
    const float inset = std::min({kFrameRim, hole.size.width / 4, hole.size.height / 4});
    Rect keep = grownBy(hole, -inset);
    // A picture taken in may leave another of the control's reaching out of the frame, or under its rim.
    for (std::size_t pass = 0; pass < 4; ++pass) {
        bool grew = false;
        const auto takeIn = [&](const Rect& room) {
            keep = keep.united(room);
            if (holds(frame, room)) return;
            frame = frame.united(room);
            grew = true;
        };
        for (const Rect& word : words) {
            if (own(word)) takeIn(grownBy(word, rim - hair));
        }
        for (const Rect& picture : pictures) {
            if (!own(picture) || holds(picture, frame.intersection(screen))) continue;
            takeIn(framed(frame, picture) ? picture : grownBy(picture, rim - hair));
        }
        if (!grew) break;
    }
    // Each side that could draw back past the thing, and the one that moves least.
    const auto drawBack = [&](const Rect& thing) {
        float least = std::numeric_limits<float>::infinity();
        Rect best = frame;
        const auto consider = [&](bool can, float moved, Rect next) {
            if (can && moved > 0 && moved < least) least = moved, best = next;
        };
        const Vec2 low = frame.origin;
        const Vec2 high = frame.at(Anchor::TopRight);
        const auto between = [](Vec2 a, Vec2 b) { return Rect{a, {b.x - a.x, b.y - a.y}}; };
        // As far as the thing, or as what is kept, if that leaves no more than a sliver of it under the rim.
        const float right = std::max(thing.left(), keep.right());
        const float left = std::min(thing.right(), keep.left());
        const float top = std::max(thing.bottom(), keep.top());
        const float bottom = std::min(thing.top(), keep.bottom());
        consider(right - thing.left() <= hair, high.x - right, between(low, {right, high.y}));
        consider(thing.right() - left <= hair, left - low.x, between({left, low.y}, high));
        consider(top - thing.bottom() <= hair, high.y - top, between(low, {high.x, top}));
        consider(thing.top() - bottom <= hair, bottom - low.y, between({low.x, bottom}, high));
        const bool drew = best != frame;
        frame = best;
        return drew;
    };
    for (std::size_t pass = 0; pass < 4; ++pass) {
        bool drew = false;
        for (const Rect& word : words) {
            if (!own(word) && rimCovers(frame, rim, word, true, screen)) drew = drawBack(word) || drew;
        }
        for (const Rect& picture : pictures) {
            if (!own(picture) && rimCovers(frame, rim, picture, false, screen)) drew = drawBack(picture) || drew;
        }
        if (!drew) break;
    }
    return frame;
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
                          pose.foot + directionOf(pose.side) * (pose.length * 1.5f + pose.swing + kGap)});
    }
    // The poses that could make a place of the row win, by their height alone, and the one that the place settles on.
    std::vector<std::size_t> live;
    std::size_t chosen = 0;
    const auto row = [&](const TipsFootprint& tips, float y, float extra, float stop) {
        const Rect box = boxAround({0, y}, tips.box);
        live.clear();
        for (std::size_t i = 0; i < poses.size(); ++i) {
            const Vec2 tail = sweeps[i].tail;
            const float leg = std::max({0.f, box.bottom() - tail.y, tail.y - box.top()});
            if (poses[i].cost + kFarShare * std::max(0.f, leg - kMeetsArrow) + extra < stop) live.push_back(i);
        }
    };
    // The cost before words: that of the cheapest pose, with its distance and whether the box is in the way.
    const auto settle = [&](const Rect& box, bool overHole, const std::array<Rect, 3>& pieces, float extra,
                            float stop) {
        float c = kBlocksTheWay * 2;
        for (std::size_t k = 0; k < live.size() && poses[live[k]].cost < c; ++k) {
            const std::size_t i = live[k];
            // What a pose adds only grows its cost, and no later one costs less: none of them can make a place that
            // wins, and neither can what was found, which costs no less.
            if (poses[i].cost + extra >= stop) break;
            const Sweep& sweep = sweeps[i];
            // The distance is no shorter than its longer leg, which tells most poses out before it is measured.
            const float leg = std::max({0.f, box.left() - sweep.tail.x, sweep.tail.x - box.right(),
                                        box.bottom() - sweep.tail.y, sweep.tail.y - box.top()});
            const float least = poses[i].cost + kFarShare * std::max(0.f, leg - kMeetsArrow);
            if (least >= c || least + extra >= stop) continue;
            float mine = poses[i].cost + kFarShare * std::max(0.f, distance(box, {sweep.tail, {}}) - kMeetsArrow);
            if (mine >= c) continue;
            const auto overArrow = [&](const Rect& piece) {
                return piece.intersection(sweep.bounds).area() > 0 && arrowOver(sweep.span, piece) > 0;
            };
            if (overHole || std::ranges::any_of(pieces, overArrow)) mine += kBlocksTheWay;
            if (mine < c) c = mine, chosen = i;
        }
        return c;
    };
    const auto cell = [&](const TipsFootprint& tips, Vec2 center, const RowObstacles& near, float extra, float stop) {
        const auto pieces = piecesOf(boxAround(center, tips.box), tips);
        const bool overHole =
            std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.intersection(hole).area() > 0; });
        if (stop > kBlocksTheWay) {
            const float c = settle(pieces[0], overHole, pieces, extra, stop);
            // Words are counted only where they could tell two places apart.
            return c < kBlocksTheWay ? c + covered(center, tips, near, c, extra, stop) : c;
        }
        // Only a place clear of the hole and the arrows can win, and it costs its words and at least the cheapest
        // pose, which tells most places out before the poses are tried.
        if (live.empty()) return kBlocksTheWay * 2;
        const float least = poses[live.front()].cost;
        if (least + extra >= stop) return least;
        const float words = covered(center, tips, near, least, extra, stop);
        if ((least + words) + extra >= stop) return least + words;
        const float c = settle(pieces[0], overHole, pieces, extra, stop);
        return c < kBlocksTheWay ? c + words : c;
    };
    TipsPlace place = cheapest(shapes, screen, clear, Costs{row, cell});
    row(shapes[place.shape], place.center.y, 0, kNever);
    cell(shapes[place.shape], place.center, {place.center.y, shapes[place.shape], clear}, 0, kNever);
    place.arrow = poses[chosen].side;
    place.arrowFoot = poses[chosen].foot;
    place.arrowSwing = poses[chosen].swing;
    place.arrowLength = poses[chosen].length;
    return place;
}

TipsPlace placeTipsNear(Vec2 wanted, std::span<const TipsFootprint> shapes, const Rect& screen, TipsObstacles clear) {
    const auto row = [](const TipsFootprint&, float, float, float) {};
    const auto cell = [&](const TipsFootprint& tips, Vec2 center, const RowObstacles& near, float extra, float stop) {
        const float far = kFarShare * std::hypot(center.x - wanted.x, center.y - wanted.y);
        return far + extra >= stop ? far : far + covered(center, tips, near, far, extra, stop);
    };
    return cheapest(shapes, screen, clear, Costs{row, cell});
}

bool rimCovers(const Rect& frame, float rim, const Rect& thing, bool isWord, const Rect& screen) {
    if (!isWord && (framed(frame, thing) || holds(thing, frame.intersection(screen)))) return false;
    const Rect common = frame.intersection(thing);
    const float hair = hairOf(rim);
    if (common.size.width <= hair || common.size.height <= hair) return false;
    // What lies in the frame's clear middle is shown.
    return !holds(grownBy(frame, hair - rim), common);
}

FramePlace fitHoleFrame(const Rect& hole, std::span<const Rect> words, std::span<const Rect> pictures,
                        const Rect& screen) {
    FramePlace best;
    float bestCovered = std::numeric_limits<float>::infinity();
    for (const float scale : kFrameScales) {
        const float rim = kFrameRim * scale;
        const Rect frame = fitWithRim(hole, rim, words, pictures, screen);
        const float covered = coveredByRim(frame, rim, words, pictures, screen);
        if (covered < bestCovered) bestCovered = covered, best = {frame, scale};
        if (covered == 0) break;
    }
    return best;
}

}  // namespace game
