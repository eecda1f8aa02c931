/*
 * Holds pixels in a cairo surface and offers the operations that work on them directly, along with
 * the encoders. The surface stores premultiplied colour while Colour has straight alpha, so shaded
 * multiplies on the way in and at divides on the way out. Code that touches the memory gets it
 * from pixelsOf, which flushes pending drawing first, and marks the surface dirty after writing.
 */
#include "tools/paint/Image.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/paint/Canvas.h"

namespace tools {

namespace {

constexpr int kChannels = 4;

/// Premultiplied ARGB; rows of this format have no padding.
std::uint32_t* pixelsOf(const Image& image) {
    cairo_surface_flush(image.surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.surface()));
}

/// Averages each row over a sliding window and writes it as a column, so that two calls blur both ways.
void blurAndTranspose(const std::uint32_t* from, std::uint32_t* to, int width, int height, int radius) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(from + y * width);
        int sums[kChannels] = {};
        // Starts left of the row to fill the window before the first output. With radius 1, x = -1
        // adds pixel 0, x = 0 adds pixel 1 and writes their sum divided by 3. Pixels beyond the
        // edge thus count as transparent, and the image fades towards its border.
        for (int x = -radius; x < width; ++x) {
            for (int c = 0; c < kChannels; ++c) {
                if (x + radius < width) sums[c] += row[(x + radius) * kChannels + c];
                if (x - radius > 0) sums[c] -= row[(x - radius - 1) * kChannels + c];
                if (x >= 0) reinterpret_cast<std::uint8_t*>(to + x * height + y)[c] = sums[c] / (2 * radius + 1);
            }
        }
    }
}

}  // namespace

// A side is at least 1, so an empty or negative size still gives a valid, transparent image.
Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)),
               cairo_surface_destroy) {}

Image Image::shaded(int width, int height, const std::function<Colour(int, int)>& shade) {
    Image image(width, height);
    std::uint32_t* pixel = pixelsOf(image);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour colour = shade(x, y);
            const double alpha = std::clamp(colour.a, 0.0, 1.0);
            const auto byte = [alpha](double value) {
                // Half transparent pure red gives 128 for both alpha and red.
                return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
            };
            *pixel++ = byte(1) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
        }
    }
    cairo_surface_mark_dirty(image.surface());
    return image;
}

int Image::width() const {
    return cairo_image_surface_get_width(surface());
}

int Image::height() const {
    return cairo_image_surface_get_height(surface());
}

Colour Image::at(int x, int y) const {
    const std::uint32_t pixel = pixelsOf(*this)[y * width() + x];
    const double alpha = (pixel >> 24) / 255.0;
    // Colour::hex ignores the alpha byte on top. Dividing by alpha restores the straight colour,
    // and a fully transparent pixel becomes transparent black. The position must lie inside the
    // image, as it is not checked.
    return Colour::hex(pixel).lit(alpha > 0 ? 1 / alpha : 0).faded(alpha);
}

Image Image::blurred(int radius) const {
    Image result(width(), height());
    std::vector<std::uint32_t> turned(static_cast<size_t>(width()) * height());
    // Two box blurs are close enough to a bell curve.
    for (const Image* from : {this, static_cast<const Image*>(&result)}) {
        // Each of the two rounds spreads by half the radius, rounded up: 2 and 2 for a radius of
        // 4. The second round reads the result completely into the buffer before overwriting it.
        blurAndTranspose(pixelsOf(*from), turned.data(), width(), height(), (radius + 1) / 2);
        // The buffer holds the image on its side, hence the swapped sizes. This call turns it
        // upright again.
        blurAndTranspose(turned.data(), pixelsOf(result), height(), width(), (radius + 1) / 2);
    }
    cairo_surface_mark_dirty(result.surface());
    return result;
}

Cutout Image::trimmed() const {
    const std::uint32_t* pixel = pixelsOf(*this);
    const int columns = width(), rows = height();
    // Right and bottom are exclusive: paint in columns 3 to 6 gives 3 and 7, a width of 4. If
    // nothing is painted, the size comes out negative and the result is a single transparent
    // pixel.
    int left = columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (*pixel++ == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    Image result(right - left, bottom - top);
    Canvas(result).draw(*this, Point(-left, -top));
    return {result, left, top};
}

Image Image::tinted(Colour tint) const {
    return shaded(width(), height(), [&](int x, int y) {
        const Colour colour = at(x, y);
        const double light = 0.3 * colour.r + 0.55 * colour.g + 0.15 * colour.b;
        // Both branches meet at the plain tint for a light of 0.6. Below, 0.3 gives half the
        // tint's brightness; above, 1 moves it 0.6 of the way to warm light.
        Colour toned = light < 0.6 ? tint.lit(light / 0.6) : tint.lighter((light - 0.6) * 1.5);
        toned.a = colour.a;
        // The tint's alpha is the strength of the effect. The image's own alpha was copied to both
        // sides and so stays.
        return colour.mixed(toned, tint.a);
    });
}

std::string Image::png() const {
    std::string bytes;
    // Cairo hands over the file in chunks, and the string travels through the untyped pointer
    // because a C callback cannot capture.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_surface_write_to_png_stream(surface(), append, &bytes) == CAIRO_STATUS_SUCCESS ? bytes : "";
}

std::string Image::jpeg() const {
    constexpr int kQuality = 90;
    constexpr size_t kRoomForHeaders = 4096;
    // A view of the same pixels without a copy. Its format ignores alpha, and as the colours are
    // premultiplied, transparent parts appear over black.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> view(
        SDL_CreateRGBSurfaceWithFormatFrom(pixelsOf(*this), width(), height(), 32, width() * kChannels,
                                           SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    std::string bytes(static_cast<size_t>(width()) * height() * kChannels + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open after saving, so that its position can tell the length of the
    // file. A failed save gives no bytes.
    bytes.resize(IMG_SaveJPG_RW(view.get(), stream, 0, kQuality) == 0 ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace tools
