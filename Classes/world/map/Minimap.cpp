/*
 * Shows the world as one picture and turns tile numbers into marker positions on it. The markers
 * are children placed in the picture's own unscaled space, so they can be moved while it is still
 * growing or shrinking.
 */
#include "world/map/Minimap.h"

#include <algorithm>

#include "shell/Captioned.h"
#include "shell/kit/Widgets.h"
#include "world/rules/Terrain.h"

namespace game {
namespace {

constexpr float kFoldedScale = 0.2f;
constexpr float kFoldSeconds = 0.2f;
constexpr TextStyle kNumberStyle = font(20).outlined(2);

}  // namespace

Minimap::Minimap()
    : Sprite("mapsTopSmap.png"),
      viewMarker_(add(ui::picture("mapsTopSmap-view.png"), centered().named("viewMarker"))),
      playerMarker_(add(ui::picture("mapsTopSmap-player.png"), centered().named("playerMarker"))),
      xLabel_(add(ui::label({}, kNumberStyle), at(0.46f, 0.02f, Anchor::BottomRight).named("x"))),
      yLabel_(add(ui::label({}, kNumberStyle), at(0.54f, 0.02f, Anchor::BottomLeft).named("y"))) {
    setScale(kFoldedScale);
    run(act::scaleTo(kFoldSeconds, 1));
}

void Minimap::showView(Vec2 centreTile) {
    // Named as in the search boxes of the bar above.
    xLabel_.setText(withColon(tr("L_hzb"), static_cast<int>(centreTile.x)));
    yLabel_.setText(withColon(tr("L_zzb"), static_cast<int>(centreTile.y)));
    placeMarker(viewMarker_, centreTile);
}

void Minimap::close() {
    // Ends the opening animation first; otherwise a quick close would leave two scalings pulling
    // against each other.
    stopActions();
    run({act::scaleTo(kFoldSeconds, kFoldedScale), act::remove()});
}

void Minimap::placeMarker(Node& marker, Vec2 tile) const {
    const auto along = [](float tileNumber, float extent, float markerExtent) {
        // Tiles count from 1, so the middle of tile n is n - 0.5. With 100 tiles on an extent of
        // 200, tile 50 lies at 99. Tile 1 would lie at 1, but a marker 20 wide is held between 10
        // and 190 to stay inside the picture.
        return std::max(markerExtent / 2,
                        std::min((tileNumber - 0.5f) * extent / kWorldTiles, extent - markerExtent / 2));
    };
    marker.setPosition({along(tile.x, width(), marker.width()), along(tile.y, height(), marker.height())});
}

}  // namespace game
