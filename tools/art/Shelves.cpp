/*
 * Places rectangles in rows on construction, then draws the texture and writes its frame list from
 * the same corners, matched by index.
 */
#include "tools/art/Shelves.h"

#include "engine/storage/Plist.h"

namespace tools {

using engine::Json;

Shelves::Shelves(std::vector<Extent> items, int width, int gap) : items_(std::move(items)) {
    int x = gap, y = gap;
    for (const Extent item : items_) {
        // The test x > gap lets an item wider than the sheet stay in an empty row. With width 100
        // and gap 2, items 50x20 and 40x30 land at (2, 2) and (54, 2); a third, 30 wide, starts a
        // row at y = 34, below the tallest.
        if (x > gap && x + item.width + gap > width) {
            x = gap;
            y = size_.height;
        }
        corners_.emplace_back(x, y);
        x += item.width + gap;
        size_ = {std::max(size_.width, x), std::max(size_.height, y + item.height + gap)};
    }
}

Image Shelves::draw(const std::function<Image(size_t)>& imageOf) const {
    Image texture(size_.width, size_.height);
    Canvas canvas(texture);
    for (size_t i = 0; i < items_.size(); ++i) canvas.draw(imageOf(i), corners_[i]);
    return texture;
}

std::string Shelves::frameList(const std::string& texture, const std::vector<std::string>& names) const {
    Json frames = Json::object();
    for (size_t i = 0; i < items_.size(); ++i) {
        frames.set(names[i], Json::array({static_cast<int>(corners_[i].x), static_cast<int>(corners_[i].y),
                                          items_[i].width, items_[i].height}));
    }
    return engine::plist::toXml(Json{{"texture", texture}, {"frames", frames}});
}

}  // namespace tools
