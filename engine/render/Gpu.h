#pragma once

#include <array>

#include "engine/core/Owner.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// Draws with OpenGL ES 2. There is at most one, living inside the lifetime of the current GL context; textures lapse
/// with it.
class Gpu : public Owner {
public:
    struct Counters {
        /// Alive now.
        int textures = 0;
        /// Since the start.
        int uploads = 0;
    };

    Gpu();
    ~Gpu();

    /// Null while there is no GL context.
    static Gpu* current();

    /// Where the frame lies in the drawable surface, in its pixels: a window of another shape than the frame shows it
    /// scaled from the bottom left corner `origin`, with bars beside it.
    void setPlacement(Vec2 origin, float scale);
    /// Clears the surface and draws the list.
    void submit(const DrawList& list);
    Image readFrame(Size frameSize) const;

    /// Whether textures of any size may have mipmaps.
    bool canMipmap() const { return canMipmap_; }
    Counters& counters() { return counters_; }

private:
    void apply(const DrawList::Material& material, const DrawList::Material* previous, Size frameSize) const;

    struct Program {
        unsigned id = 0;
        int frameSizeUniform = 0;
        int coverageUniform = 0;
    };

    /// By look.
    std::array<Program, 4> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    bool canMipmap_ = false;
    Counters counters_;
    Texture white_;
    Vec2 origin_;
    float scale_ = 1;
};

}  // namespace engine
