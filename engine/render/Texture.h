#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Owner.h"
#include "engine/render/Image.h"

namespace engine {

/// An image on the graphics card, for as long as this object and the GL context that it was made in both last.
class Texture {
public:
    /// Holds nothing.
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Replaces the content. Does nothing without a GL context.
    void upload(const Image& image);
    /// Replaces a part of the content, which must lie inside, with the image: its top left goes at `place`, in texels
    /// from the top left. For coverage, the image's alpha is taken.
    /// What a texel keeps: all four channels, or a coverage alone that stands for white (a quarter of the memory),
    /// which samples as black with that alpha.
    enum class Texels : std::uint8_t { Color, Coverage };

    /// Makes room for an image of that size, its content unset, to be filled by `uploadRows` or `uploadPart`.
    void allocate(int width, int height, Texels texels = Texels::Color);
    /// Rows of an image of the texture's size, counted from the top.
    void uploadRows(const Image& image, int first, int count);
    void uploadPart(const Image& image, Vec2 place);
    explicit operator bool() const { return static_cast<bool>(context_); }
    Size size() const { return size_; }
    Texels texels() const { return texels_; }

    /// Makes this the texture that GL samples: through mipmaps, made on first need, when it is drawn `reduced`.
    void bind(bool reduced) const;

private:
    /// False without a GL context.
    bool create(int width, int height, const void* pixels, Texels texels);

    Owner::Token context_;
    unsigned id_ = 0;
    Size size_;
    Texels texels_ = Texels::Color;
    mutable bool hasMipmaps_ = false;
    mutable bool samplesMipmaps_ = false;
};

}  // namespace engine
