/*
 * Keeps one GL texture name per object, made by the first upload or allocation and reused by later
 * ones while its context lives. `create` sets storage, size and format; `uploadRows` and
 * `uploadPart` write into that storage and do nothing before it exists. `bind` chooses between
 * plain and mipmap sampling, with two flags remembering what GL already has.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/render/Gpu.h"

namespace engine {

Texture::~Texture() {
    if (!context_) return;
    glDeleteTextures(1, &id_);
    --Gpu::current()->counters().textures;
}

void Texture::upload(const Image& image) {
    if (create(image.width, image.height, image.bytes.data(), Texels::Color)) ++Gpu::current()->counters().uploads;
}

void Texture::allocate(int width, int height, Texels texels) {
    create(width, height, nullptr, texels);
}

bool Texture::create(int width, int height, const void* pixels, Texels texels) {
    Gpu* gpu = Gpu::current();
    if (!gpu) return false;
    if (!context_) {
        glGenTextures(1, &id_);
        context_ = gpu->token();
        ++gpu->counters().textures;
    }
    size_ = {width, height};
    texels_ = texels;
    hasMipmaps_ = samplesMipmaps_ = false;
    glBindTexture(GL_TEXTURE_2D, id_);
    // GL's default filter reads mipmaps, and a texture without them would sample as black. ES 2
    // also needs clamped edges for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum format = texels == Texels::Color ? GL_RGBA : GL_ALPHA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return true;
}

void Texture::uploadRows(const Image& image, int first, int count) {
    Gpu* gpu = Gpu::current();
    if (!gpu || !context_) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    // The source starts `first` rows down: for row 2 of an image 100 wide, 2 * 100 * 4 = 800 bytes
    // in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.bytes.data() + static_cast<std::size_t>(first) * image.width * 4);
    ++gpu->counters().uploads;
}

void Texture::uploadPart(const Image& image, Vec2 place) {
    Gpu* gpu = Gpu::current();
    if (!gpu || !context_) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    const auto x = static_cast<GLint>(place.x);
    const auto y = static_cast<GLint>(place.y);
    if (texels_ == Texels::Color) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.bytes.data());
    } else {
        std::vector<std::uint8_t> coverage(image.bytes.size() / 4);
        for (std::size_t texel = 0; texel < coverage.size(); ++texel) coverage[texel] = image.bytes[4 * texel + 3];
        // These rows have one byte a texel, but GL by default starts each row at a multiple of
        // four: at width 5 it would step 8 bytes and shear the picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_ALPHA, GL_UNSIGNED_BYTE, coverage.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    // Mipmaps made before would show the old content.
    if (std::exchange(hasMipmaps_, false) && samplesMipmaps_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        samplesMipmaps_ = false;
    }
    ++gpu->counters().uploads;
}

void Texture::bind(bool reduced) const {
    glBindTexture(GL_TEXTURE_2D, id_);
    // The filter belongs to the texture, so it is set only on a change. Mipmaps outlast a switch
    // back to plain sampling, until `create` or `uploadPart` clears their flag.
    if (reduced == samplesMipmaps_ || !Gpu::current()->canMipmap()) return;
    if (!std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    samplesMipmaps_ = reduced;
}

}  // namespace engine
