#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Look.h"

namespace engine {

class Texture;

/// A frame, ready for the graphics card. Positions are in window pixels from the bottom left.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        /// Premultiplied.
        Color color;
    };

    /// Bottom left, bottom right, top left, top right.
    struct Quad {
        Vertex corners[4];
    };

    /// What quads must have in common to be drawn in one call.
    struct Material {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        Look look = Look::Plain;
        /// Drawn at about half size or less.
        bool reduced = false;
        Rect clip;

        bool operator==(const Material&) const = default;
    };

    /// A run of consecutive quads.
    struct Batch {
        Material material;
        int quadCount = 0;
    };

    Size frameSize;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace engine
