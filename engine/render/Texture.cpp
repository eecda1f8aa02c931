#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Gpu.h"

namespace engine {

Texture::~Texture() {
    if (!context_) return;
    glDeleteTextures(1, &id_);
    --Gpu::current()->counters().textures;
}

void Texture::upload(const Image& image) {
    Gpu* gpu = Gpu::current();
    if (!gpu) return;
    if (!context_) {
        glGenTextures(1, &id_);
        context_ = gpu->token();
        ++gpu->counters().textures;
    }
    size_ = {image.width, image.height};
    hasMipmaps_ = samplesMipmaps_ = false;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
    ++gpu->counters().uploads;
}

void Texture::bind(bool reduced) const {
    glBindTexture(GL_TEXTURE_2D, id_);
    if (reduced == samplesMipmaps_ || !Gpu::current()->canMipmap()) return;
    if (!std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    samplesMipmaps_ = reduced;
}

}  // namespace engine
