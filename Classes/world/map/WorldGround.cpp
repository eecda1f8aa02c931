/*
 * Paints the land behind the map in three passes over the view: grass, then soil, then scenery.
 * The constructor loads the pictures by terrain; after that a frame depends on the view origin,
 * the terrain grid and the buildings in the world data. Both tile passes go through `forEachTile`,
 * which picks the tile's cover and seeds its dice, so nothing has to be remembered between frames.
 * Soil is finished for the whole view before any scenery starts, or a neighbour's soil could lie
 * over a tree.
 */
#include "world/map/WorldGround.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "engine/scene/Pictures.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

/// A city is only ever the ground of a base, which has its own picture.
constexpr std::array<std::string_view, 5> kTerrainNames{"swamp", "plain", "hills", "forest", "desert"};
/// How far pictures stray from the middle of their tile, so that no grid shows.
constexpr int kScatter = 22;
constexpr double kBareShare = 0.15;

Vec2 scattered(Vec2 tile, engine::Random& dice) {
    // Rolled on its own line: two rolls among one call's arguments could happen in either order,
    // and x and y might swap.
    const int x = dice.between(-kScatter, kScatter);
    return tileCenter(tile) + Vec2(x, dice.between(-kScatter, kScatter));
}

}  // namespace

WorldGround::WorldGround(Size viewSize) : Node(viewSize), grass_(engine::pictures::find("world_map_mi.jpg")) {
    const auto load = [](auto& variants, std::string_view kind, std::string_view terrain) {
        int number = 0;
        for (PicturePtr& one : variants)
            one = engine::pictures::find(fmt::format("{}-{}{}.png", kind, terrain, ++number));
    };
    // Terrain values start at 1, so name 0 belongs to terrain 1 and fills `covers_[0]`. The sixth
    // cover stays without pictures, which `drawAt` passes over.
    for (std::size_t i = 0; i < kTerrainNames.size(); ++i) {
        // The plain's soil is the grass itself.
        if (static_cast<TerrainType>(i + 1) != TerrainType::Plain) load(covers_[i].soil, "soil", kTerrainNames[i]);
        load(covers_[i].scenery, "scenery", kTerrainNames[i]);
    }
}

void WorldGround::draw(engine::Renderer& renderer) {
    drawGrass(renderer);
    forEachTile([&](Vec2 tile, const Cover& cover, engine::Random& dice) {
        const PicturePtr& soil = cover.soil[dice.below(kSoilVariants)];
        drawAt(renderer, soil, scattered(tile, dice));
    });
    forEachTile([&](Vec2 tile, const Cover& cover, engine::Random& dice) {
        if (dice.chance(kBareShare) || WorldMapData::getIntence().hasBuilding(tile)) return;
        const PicturePtr& scenery = cover.scenery[dice.below(kSceneryVariants)];
        drawAt(renderer, scenery, scattered(tile, dice));
    });
}

void WorldGround::drawGrass(engine::Renderer& renderer) const {
    if (!grass_) return;
    const Size step = grass_->size();
    // The grass stays fixed to the map: with a picture 100 wide and the view at 250, the first
    // column starts at -50.
    const Vec2 first{-std::fmod(viewOrigin_.x, step.width), -std::fmod(viewOrigin_.y, step.height)};
    for (int column = 0; first.x + column * step.width < width(); ++column) {
        for (int row = 0; first.y + row * step.height < height(); ++row) {
            grass_->draw(renderer, {first + Vec2(column * step.width, row * step.height), step});
        }
    }
}

template <class Paint>
void WorldGround::forEachTile(Paint paint) const {
    const TerrainGrid& terrain = WorldMapData::getIntence().terrain();
    const Vec2 low = tileAt(viewOrigin_) - Vec2(1, 1);
    const Vec2 high = tileAt(viewOrigin_ + size().at(Anchor::TopRight)) + Vec2(1, 1);
    // High rows are the far ones and go first, so nearer scenery overlaps them. The bounds keep to
    // tiles 1 to `kWorldTiles`, even where the view's margin passes the edge.
    for (int y = std::min<int>(high.y, kWorldTiles); y >= std::max<int>(low.y, 1); --y) {
        for (int x = std::max<int>(low.x, 1); x <= std::min<int>(high.x, kWorldTiles); ++x) {
            const Vec2 tile(x, y);
            // A tile's own dice: it looks the same whenever it comes into view.
            engine::Random dice(tileTag(tile));
            paint(tile, covers_[static_cast<int>(terrain.at(tile)) - 1], dice);
        }
    }
}

void WorldGround::drawAt(engine::Renderer& renderer, const PicturePtr& picture, Vec2 mapPoint) const {
    if (picture) picture->draw(renderer, {mapPoint - viewOrigin_ - picture->size().center(), picture->size()});
}

}  // namespace game
