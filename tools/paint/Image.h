#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tools/paint/Colour.h"

using cairo_surface_t = struct _cairo_surface;

namespace tools {

struct Cutout;

/// A bitmap with alpha, transparent at first. Copies share their pixels.
class Image {
public:
    Image(int width, int height);
    /// An image whose every pixel is `shade(x, y)`.
    static Image shaded(int width, int height, const std::function<Colour(int, int)>& shade);

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    Colour at(int x, int y) const;

    Image blurred(int radius) const;
    /// Without its transparent margins.
    Cutout trimmed() const;
    /// Light and shade kept, every hue replaced by one.
    Image tinted(Colour tint) const;

    std::string png() const;
    std::string jpeg() const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

/// A part of an image, and where it was.
struct Cutout {
    Image image;
    int left = 0;
    int top = 0;
};

}  // namespace tools
