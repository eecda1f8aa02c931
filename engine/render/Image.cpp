/*
 * Turns PNG and JPEG files into premultiplied RGBA pixels, and writes such pixels back as opaque
 * PNGs. Loading goes by the header first, so a file of another kind or of too long a side is
 * refused before anything is decoded. What passes is decoded by SDL_image, converted to the one
 * pixel layout used here, and premultiplied if it has alpha. Loading and saving both start the
 * codecs before they touch the library.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <mutex>

#include "engine/storage/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;

// Past the end of the file each missing byte reads as 0xFF, so callers learn of a short file from
// the stream's state, not from the value.
std::uint32_t readBigEndian(std::istream& file, int byteCount) {
    std::uint32_t value = 0;
    while (byteCount-- > 0) value = value << 8 | (file.get() & 0xFF);
    return value;
}

Size readPngSize(std::istream& file) {
    // The signature takes 8 bytes, the first chunk's length and type 4 each; then come width and
    // height.
    constexpr int kSizeOffset = 16;
    file.seekg(kSizeOffset);
    const std::uint32_t width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

/// Skips segments up to the one that starts the frame: baseline, extended or progressive.
Size readJpegSize(std::istream& file) {
    file.seekg(2);
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);
        // The length counts its own two bytes, so anything below 2 is malformed, and `length - 2`
        // would wrap round.
        if (marker < 0xFF00 || length < 2) break;
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            // One byte of sample precision is skipped. Height precedes width in the file, so it
            // has to be read first.
            const std::uint32_t height = readBigEndian(file.ignore(1), 2);
            return {readBigEndian(file, 2), height};
        }
        file.ignore(length - 2);
    }
    return {};
}

/// Left to itself the library starts its codecs on first use, unguarded against other threads.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    // The library frees what it keeps for a thread only when it has started that thread itself.
    struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    };
    // Built on a thread's first pass through here and destroyed when that thread ends.
    thread_local const ThreadCleanup cleanup;
}

void premultiply(Image& image) {
    for (std::uint8_t *pixel = image.bytes.data(), *end = pixel + image.bytes.size(); pixel != end;
         pixel += kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        // Rounds down: 200 at alpha 128 becomes 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * alpha / 255;
    }
}

}  // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kBytesPerPixel)};
}

std::optional<Size> Image::sizeOfFile(const std::string& path) {
    constexpr std::uint32_t kPngStart = 0x89504E;
    constexpr std::uint32_t kJpegStart = 0xFFD8FF;
    std::ifstream file(path, std::ios::binary);
    const std::uint32_t start = readBigEndian(file, 3);
    const Size size = start == kPngStart ? readPngSize(file) : start == kJpegStart ? readJpegSize(file) : Size();
    const auto isSound = [](float side) { return side > 0 && side <= kLongestSide; };
    // The stream has failed if the header was cut short, whatever size was made of it.
    return file && isSound(size.width) && isSound(size.height) ? std::optional(size) : std::nullopt;
}

std::optional<Image> Image::load(const std::string& path) {
    if (!sizeOfFile(path)) return std::nullopt;
    startCodecs();
    Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    // Fresh memory costs more than the decoding, so only what cannot be converted directly gets a copy in between.
    if (decoded->format->palette || SDL_HasColorKey(decoded.get())) {
        // The conversion reads the old surface before `reset` frees it.
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) return std::nullopt;
    }
    const SDL_Surface& source = *decoded;
    Image image = blank(source.w, source.h);
    SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGBA32,
                      image.bytes.data(), image.width * kBytesPerPixel);
    if (source.format->Amask != 0) premultiply(image);
    return image;
}

bool Image::savePng(const std::string& path) const {
    startCodecs();
    if (const auto slash = path.rfind('/'); slash != path.npos) files::createFolder(path.substr(0, slash));
    // Colors are premultiplied, so dropping alpha is the same as laying them over black:
    // half-transparent white, stored as 128, comes out mid-gray.
    const Surface opaque(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    return opaque &&
           SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, bytes.data(), width * kBytesPerPixel,
                             SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
           IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

// The color stays premultiplied. Both coordinates must lie inside the image.
Color Image::pixel(int x, int y) const {
    const std::uint8_t* channels = &bytes[(static_cast<std::size_t>(y) * width + x) * kBytesPerPixel];
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
