#pragma once

#include <string>
#include <vector>

#include "tools/pack/Source.h"
#include "tools/paint/Canvas.h"

namespace tools {

/// Rectangles laid out in rows, in the order given, like books on shelves: the layout of a sprite sheet.
class Shelves {
public:
    explicit Shelves(std::vector<Extent> items, int width = 2048, int gap = 2);

    Extent size() const { return size_; }
    Point corner(size_t index) const { return corners_[index]; }

    /// The texture, given each item's image.
    Image draw(const std::function<Image(size_t)>& imageOf) const;
    /// The property list that tells the game where each named frame lies.
    std::string frameList(const std::string& texture, const std::vector<std::string>& names) const;

private:
    std::vector<Extent> items_;
    std::vector<Point> corners_;
    Extent size_;
};

}  // namespace tools
