#pragma once

#include "shell/kit/Palette.h"
#include "world/rules/Terrain.h"

/// How other features reach the screens of armies, marches and the world map.
namespace game {

enum class TroopsTab { Army, Marches, Cure };

/// The base's own hub: the defence army, the marches and the wounded.
void openTroopsHub(TroopsTab tab = TroopsTab::Army, int zOrder = z::kScreen);
/// The hub that sends an army to a tile. `kind` is `City` for a player's base.
void openMarchHub(Vec2 tile, TerrainType kind, bool garrison = false, int zOrder = z::kScreen);
/// The server has sent the pool of monsters afresh: takes those out again that stand in an open army screen's slots.
void retakePlacedMonsters();
void openIncomingAttacks(int zOrder = z::kAlert);
/// Shows the new times, if the list of incoming attacks is open.
void refreshIncomingAttacks();
void openMonsterInfo(int type, int level);

}  // namespace game
