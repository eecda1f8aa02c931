#pragma once

#include <span>
#include <vector>

namespace game {

/// Where captions set side by side in a row go: the share of their size at which all of them are set, and the middle
/// of each.
struct CaptionRow {
    float scale = 1;
    std::vector<float> centres;
};

/// Places captions `widths` wide as near as they can be to the points `wanted` (one each, from left to right), with at
/// least `gap` between neighbours and all of them between `left` and `right`. Where they would touch they are moved
/// apart, each as little as it can be; where even side by side they lack room, all are set smaller by one share.
/// `wanted` has as many points as `widths`.
CaptionRow spreadCaptions(std::span<const float> widths, std::span<const float> wanted, float left, float right,
                          float gap);

}  // namespace game
