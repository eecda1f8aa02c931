#include "engine/render/Picture.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kThickestDefaultBorder = 24;

Insets defaultInsets(Size picture) {
    const float side = std::min(std::floor(picture.width / 3), kThickestDefaultBorder);
    const float end = std::min(std::floor(picture.height / 3), kThickestDefaultBorder);
    return {side, end, side, end};
}

/// The four edges of the three slices along a length.
std::array<float, 4> sliceEdges(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

}  // namespace

ImageFile::ImageFile(std::string name, std::string path, Size size)
    : name_(std::move(name)), path_(std::move(path)), size_(size) {}

void ImageFile::setDecoded(std::optional<Image> image) {
    damaged_ = !image;
    if (damaged_) reportMissing("picture", name_);
    if (!texture_) decoded_ = std::move(image);
}

const Texture& ImageFile::texture() {
    if (texture_ || damaged_ || !Gpu::current()) return texture_;
    if (!decoded_) setDecoded(Image::load(path_));
    if (decoded_) texture_.upload(*decoded_);
    decoded_.reset();
    return texture_;
}

Picture::Picture(std::shared_ptr<ImageFile> file, Rect texels) : file_(std::move(file)), texels_(texels) {}

Picture Picture::cropped(const Rect& part) const {
    return {file_, {texels_.origin + part.origin, part.size}};
}

void Picture::draw(Renderer& renderer, const Rect& box) const {
    drawLeftPart(renderer, box, 1);
}

void Picture::drawLeftPart(Renderer& renderer, const Rect& box, float share) const {
    if (!renderer.isInView(box)) return;
    const auto leftPart = [share](const Rect& rect) {
        return Rect{rect.origin, {rect.size.width * share, rect.size.height}};
    };
    renderer.draw(file_->texture(), leftPart(texels_), leftPart(box));
}

void Picture::drawSliced(Renderer& renderer, Size size, std::optional<Insets> insets) const {
    if (size == texels_.size) return draw(renderer, {{}, size});
    if (!renderer.isInView({{}, size})) return;

    const Insets borders = insets.value_or(defaultInsets(texels_.size));
    const auto sourceX = sliceEdges(texels_.size.width, borders.left, borders.right);
    const auto sourceY = sliceEdges(texels_.size.height, borders.top, borders.bottom);
    const auto x = sliceEdges(size.width, borders.left, borders.right);
    const auto y = sliceEdges(size.height, borders.top, borders.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{texels_.origin + Vec2{sourceX[column], sourceY[row]},
                              {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
            const Rect box{{x[column], size.height - y[row + 1]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
            renderer.draw(file_->texture(), source, box);
        }
    }
}

}  // namespace engine
