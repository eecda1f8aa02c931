/*
 * Turns a tile, its kind and the garrison flag into the order that the shared hub works on; the
 * flag picks both the mode and the first caption.
 */
#include "world/army/HeroTroopsLayer.h"

#include "shell/Locallanguage.h"

namespace game {

void openMarchHub(Vec2 tile, TerrainType kind, bool garrison, int zOrder) {
    present<HeroTroopsLayer>(zOrder, tile, kind, garrison);
}

HeroTroopsLayer::HeroTroopsLayer(Vec2 tile, TerrainType kind, bool garrison)
    : TroopsHub(tr(garrison ? "L_zjun" : "L_bdcz"), tr("L_bdcz"),
                {.mode = garrison ? ForceType::Garrison : ForceType::March, .targetTile = tile, .targetKind = kind}) {}

}  // namespace game
