/*
 * Shows one map at a time, taking its picture and the key of its translated name from a table
 * indexed by MapKind.
 */
#include "base/hud/MapSwitch.h"

#include <array>

#include "shell/kit/Kit.h"

namespace game::hud {
namespace {

struct MapFace {
    const char* picture;
    std::string_view nameKey;
};

/// In the order of `MapKind`.
constexpr std::array<MapFace, 3> kFaces{{{"mapBn01.png", "M_jd"}, {"mapBn02.png", "M_jw"}, {"mapBn03.png", "M_sj"}}};

}  // namespace

// The base class gets a picture first because the label's width limit is computed from width().
MapSwitch::MapSwitch(std::function<void()> onClick)
    : Button({.normal = kFaces.front().picture}, std::move(onClick)),
      mapName_(add(ui::label({}, font(25).outlined(4).fitted(0.86f * width())), at(0.5f, 0.177f))) {
    setName("mapSwitch");
    mapName_.setRotation(-3);
    show(MapKind::Base);
}

void MapSwitch::show(MapKind map) {
    // at() throws for a kind beyond the three rows, so a new MapKind needs a face in the table.
    const MapFace& face = kFaces.at(static_cast<std::size_t>(map));
    setFaces({.normal = face.picture});
    mapName_.setText(tr(face.nameKey));
}

}  // namespace game::hud
