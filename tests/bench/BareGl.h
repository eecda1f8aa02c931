#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace bench {

/// The least GL that draws a list's quads: one plain program, and buffers that are filled beforehand. It draws in the
/// viewport and with the blending that the engine has left.
class BareGl {
public:
    BareGl();

    /// The list's textures must last until it has been drawn.
    void load(const engine::DrawList& list);
    /// Returns when the frame is finished.
    void draw() const;

private:
    void bindBuffers() const;

    std::vector<engine::DrawList::Batch> batches_;
    engine::Texture white_;
    unsigned program_ = 0;
    unsigned buffers_[2]{};
};

}  // namespace bench
