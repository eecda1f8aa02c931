#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), alpha premultiplied. Any thread.
struct Image {
    /// Larger files count as damaged.
    static constexpr int kLongestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Image blank(int width, int height);
    /// The size of a PNG or JPEG file, from its header alone. Empty for anything else.
    static std::optional<Size> sizeOfFile(const std::string& path);
    /// Empty when the file is missing or damaged.
    static std::optional<Image> load(const std::string& path);

    /// As it looks over black. Missing folders are created.
    bool savePng(const std::string& path) const;
    Color pixel(int x, int y) const;
};

}  // namespace engine
