#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace engine {
class Picture;
}

namespace game {

/// The land of the world map: grass, each terrain's soil and what grows on it. It lies still behind the scroll view and
/// paints the tiles in view straight from the terrain grid, so it costs the same everywhere and keeps nothing per tile.
class WorldGround final : public Node {
public:
    explicit WorldGround(Size viewSize);

    /// Shows the land from this map point to the right and upwards.
    void setViewOrigin(Vec2 origin) { viewOrigin_ = origin; }

private:
    using PicturePtr = std::shared_ptr<const engine::Picture>;
    static constexpr int kSoilVariants = 2;
    static constexpr int kSceneryVariants = 4;

    struct Cover {
        std::array<PicturePtr, kSoilVariants> soil;
        std::array<PicturePtr, kSceneryVariants> scenery;
    };

    void draw(engine::Renderer& renderer) override;
    void drawGrass(engine::Renderer& renderer) const;
    /// Calls `paint(tile, cover, dice)` for every tile that could reach into the view, the farthest first.
    template <class Paint>
    void forEachTile(Paint paint) const;
    void drawAt(engine::Renderer& renderer, const PicturePtr& picture, Vec2 mapPoint) const;

    Vec2 viewOrigin_;
    PicturePtr grass_;
    /// By terrain, from the swamp to the city.
    std::array<Cover, 6> covers_;
};

}  // namespace game
