/*
 * Builds placements in two steps: a free function picks the position or the z-order, and the
 * member functions refine a copy of it, so calls can be chained and the placement they start from
 * stays unchanged. The helpers that take a sibling read its box once, so the result does not
 * follow a sibling that moves later.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class Member, class Value>
Placement with(Placement placement, Member Placement::*member, Value value) {
    placement.*member = std::move(value);
    return placement;
}

}  // namespace

Placement Placement::offset(float dx, float dy) const {
    return with(*this, &Placement::points, points + Vec2{dx, dy});
}

Placement Placement::z(int order) const {
    return with(*this, &Placement::zOrder, order);
}

Placement Placement::tagged(int value) const {
    return with(*this, &Placement::tag, value);
}

Placement Placement::scaled(float factor) const {
    return with(*this, &Placement::scale, factor);
}

Placement Placement::named(std::string value) const {
    return with(*this, &Placement::name, std::move(value));
}

Placement at(float shareX, float shareY, Vec2 anchor) {
    return {.share = Vec2{shareX, shareY}, .anchor = anchor};
}

Placement centered() {
    return at(0.5f, 0.5f);
}

Placement inside(Vec2 corner, Vec2 margin) {
    // The factor 1 - 2 * corner turns the margin inwards: it is 1 at share 0, -1 at share 1 and 0
    // at share 0.5. A corner of (1, 0.5) with a margin of (10, 10) thus gives an offset of (-10,
    // 0).
    return at(corner.x, corner.y, corner).offset(margin.x * (1 - 2 * corner.x), margin.y * (1 - 2 * corner.y));
}

Placement atPoint(Vec2 position, Vec2 anchor) {
    return {.share = Vec2(), .points = position, .anchor = anchor};
}

Placement atPoint(float x, float y, Vec2 anchor) {
    return atPoint({x, y}, anchor);
}

Placement atZ(int order) {
    return {.zOrder = order};
}

Placement below(const Node& sibling, float gap, float align) {
    // The node's top edge meets the sibling's bottom edge, and since y grows upwards the gap is
    // subtracted.
    return atPoint(sibling.box().at({align, 0}), {align, 1}).offset(0, -gap);
}

Placement above(const Node& sibling, float gap, float align) {
    return atPoint(sibling.box().at({align, 1}), {align, 0}).offset(0, gap);
}

Placement leftOf(const Node& sibling, float gap, float align) {
    return atPoint(sibling.box().at({0, align}), {1, align}).offset(-gap, 0);
}

Placement rightOf(const Node& sibling, float gap, float align) {
    return atPoint(sibling.box().at({1, align}), {0, align}).offset(gap, 0);
}

}  // namespace engine
