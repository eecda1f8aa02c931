#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Insets.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

/// An image file, decoded and uploaded when it is first drawn, unless it was loaded ahead.
class ImageFile {
public:
    ImageFile(std::string name, std::string path, Size size);

    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    /// Takes the result of decoding the file elsewhere; empty when that failed, which is reported.
    void setDecoded(std::optional<Image> image);
    /// Holds nothing when the file is damaged.
    const Texture& texture();
    bool isUploaded() const { return static_cast<bool>(texture_); }

private:
    std::string name_;
    std::string path_;
    Size size_;
    bool damaged_ = false;
    std::optional<Image> decoded_;
    Texture texture_;
};

/// A rectangle of an image file, and the ways to draw it. A pixel is a design point.
class Picture {
public:
    /// `texels` count from the file's top left.
    Picture(std::shared_ptr<ImageFile> file, Rect texels);

    Size size() const { return texels_.size; }
    /// `part` counts from the picture's top left.
    Picture cropped(const Rect& part) const;

    /// Stretched over the box.
    void draw(Renderer& renderer, const Rect& box) const;
    /// Only the left `share` of that.
    void drawLeftPart(Renderer& renderer, const Rect& box, float share) const;
    /// Only the middle is stretched; the borders shrink only where they do not fit.
    void drawSliced(Renderer& renderer, Size size, std::optional<Insets> insets = {}) const;

private:
    std::shared_ptr<ImageFile> file_;
    Rect texels_;
};

}  // namespace engine
