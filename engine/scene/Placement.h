#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Where and how a node goes into its parent: the second argument of `Node::add`.
///
///     panel.add(icon, at(0.06f, 0.5f, Anchor::Left).scaled(0.8f));
///     panel.add(name, rightOf(icon, 8).z(2).named("name"));
///
/// The default placement leaves the node as it is.
struct Placement {
    /// The position is `share` of the parent's size plus `points`.
    std::optional<Vec2> share;
    Vec2 points;
    std::optional<Vec2> anchor;
    std::optional<int> zOrder;
    std::optional<int> tag;
    std::optional<float> scale;
    std::string name;

    Placement offset(float dx, float dy) const;
    Placement z(int order) const;
    Placement tagged(int value) const;
    Placement scaled(float factor) const;
    Placement named(std::string value) const;
};

/// The node's `anchor` at the given shares of the parent's size.
Placement at(float shareX, float shareY, Vec2 anchor = Anchor::Center);
Placement centered();
/// Flush with a corner or an edge of the parent, `margin` points inside it.
Placement inside(Vec2 corner, Vec2 margin = {});
/// The node's `anchor` at a position in points.
Placement atPoint(Vec2 position, Vec2 anchor = Anchor::Center);
Placement atPoint(float x, float y, Vec2 anchor = Anchor::Center);
/// Only a z-order.
Placement atZ(int order);

/// Beside a sibling's box, `gap` points away. `align` is the share along the common edge at which the two line up:
/// 0 for their left (or bottom) ends, 0.5 for their middles, 1 for their right (or top) ends.
Placement below(const Node& sibling, float gap = 0, float align = 0.5f);
Placement above(const Node& sibling, float gap = 0, float align = 0.5f);
Placement leftOf(const Node& sibling, float gap = 0, float align = 0.5f);
Placement rightOf(const Node& sibling, float gap = 0, float align = 0.5f);

}  // namespace engine
