#include "tasks/guide/TipsPlacement.h"

#include <algorithm>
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
/// The figure has room around it, and hides less than the box.
constexpr float kFigureShare = 0.2f;
/// What a point of distance from the hole, or from the place asked for, costs against a point of covered words.
constexpr float kFarShare = 0.5f;
/// The side asked for wins over another that covers no more than this of words.
constexpr float kWantedSide = 40;
/// A narrower, taller shape reads worse, and wins only where it covers less.
constexpr float kNarrowerShape = 30;
/// The places tried for the box's middle lie on a grid of this step.
constexpr float kGrid = 8;

float commonArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const float height = std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom());
    return width > 0 && height > 0 ? width * height : 0;
}

Rect boxAround(Vec2 center, Size size) {
    return {center - size.at(Anchor::Center), size};
}

Rect figureOf(const Rect& box, const TipsFootprint& tips) {
    return {box.origin + tips.figure.origin, tips.figure.size};
}

/// The smallest box that holds both.
Rect bounds(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// Moves the box as little as takes to keep it and its figure inside the screen.
Vec2 keepInside(Vec2 center, const TipsFootprint& tips, const Rect& screen) {
    const Rect whole = bounds(boxAround(center, tips.box), figureOf(boxAround(center, tips.box), tips));
    const auto shift = [](float low, float high, float min, float max) {
        if (high - low > max - min) return min - low;
        return low < min ? min - low : high > max ? max - high : 0.f;
    };
    return center + Vec2{shift(whole.left(), whole.right(), screen.left() + kGap, screen.right() - kGap),
                         shift(whole.bottom(), whole.top(), screen.bottom() + kGap, screen.top() - kGap)};
}

float wordsCovered(Vec2 center, const TipsFootprint& tips, std::span<const Rect> words) {
    const Rect box = boxAround(center, tips.box);
    const Rect figure = figureOf(box, tips);
    float covered = 0;
    for (const Rect& word : words) covered += commonArea(box, word) + kFigureShare * commonArea(figure, word);
    return covered;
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

/// What the arrow sweeps through.
Rect arrowSpan(const Rect& hole, GuideArrow side) {
    const Vec2 from = edgeOf(hole, side);
    const Size square{kArrowWidth, kArrowWidth};
    return bounds(boxAround(from, square), boxAround(from + directionOf(side) * kArrowReach, square));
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
                          const Rect& screen, std::span<const Rect> words) {
    const auto cost = [&](const TipsFootprint& tips, Vec2 center) {
        const Rect box = boxAround(center, tips.box);
        const Rect figure = figureOf(box, tips);
        const auto side = sideFacing(box, hole);
        if (!side) return kBlocksTheWay * 2;
        const Rect arrow = arrowSpan(hole, *side);
        float c = kFarShare * distance(box, hole);
        // An arrow that would leave the screen points from nowhere.
        if (commonArea(arrow, screen) < arrow.size.width * arrow.size.height * 0.75f) c += kBlocksTheWay;
        for (const Rect& way : {hole, arrow}) {
            if (commonArea(box, way) > 0 || commonArea(figure, way) > 0) c += kBlocksTheWay;
        }
        // Words are counted only where they could tell two places apart.
        if (c < kBlocksTheWay) c += wordsCovered(center, tips, words);
        return *side == wanted ? c - kWantedSide : c;
    };
    TipsPlace place = cheapest(shapes, screen, cost);
    place.arrow = sideFacing(boxAround(place.center, shapes[place.shape].box), hole).value_or(wanted);
    return place;
}

TipsPlace placeTipsNear(Vec2 wanted, std::span<const TipsFootprint> shapes, const Rect& screen,
                        std::span<const Rect> words) {
    return cheapest(shapes, screen, [&](const TipsFootprint& tips, Vec2 center) {
        return wordsCovered(center, tips, words) + kFarShare * std::hypot(center.x - wanted.x, center.y - wanted.y);
    });
}

}  // namespace game
