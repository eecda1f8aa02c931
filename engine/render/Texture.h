#pragma once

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
    explicit operator bool() const { return static_cast<bool>(context_); }
    Size size() const { return size_; }

    /// Makes this the texture that GL samples: through mipmaps, made on first need, when it is drawn `reduced`.
    void bind(bool reduced) const;

private:
    Owner::Token context_;
    unsigned id_ = 0;
    Size size_;
    mutable bool hasMipmaps_ = false;
    mutable bool samplesMipmaps_ = false;
};

}  // namespace engine
