#pragma once

#include "shell/kit/Palette.h"
#include "world/rules/Terrain.h"

/// How other features reach the screens of armies, marches and the world map.
namespace game {

class Reply;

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

/// Shows or hides the world map, which is made when it is first shown.
void showWorldMap(bool shown);

// Each of these does nothing while there is no map, or while the building is not on it.

/// Draws an area reply.
void receiveWorldArea(const Reply& reply);
/// Answers the oldest move of the base still waiting: on success moves it here too and takes what it cost, else says
/// why. It comes by the reply's name, so a reply that arrives after the wait has timed out still counts.
void receiveBaseMoved(const Reply& reply);
/// At a new session.
void forgetAskedMoves();
/// Answer the oldest hurried leg out, or home, still waiting, as `receiveBaseMoved` does a move.
void receiveMarchHurried(const Reply& reply);
void receiveReturnHurried(const Reply& reply);
void forgetAskedLegs();
/// The base has moved: stores its tile, shows it, and forgets the attacks on the old one.
void updatePlayerPos(Vec2 tile);
/// Shows or hides the own base's shield, by the time that the boost has left.
void updateProtectUI();
/// Flags a tile as held by the player's army, or takes the flag away.
void addOccupyMask(Vec2 tile);
void removeOccupyMask(Vec2 tile);
void closeTileDetail();

}  // namespace game
