#pragma once

/// How the rest of the game reaches the commander's screens. A refresh does nothing while its screen is closed.
namespace game {

enum class CommanderTab { Info, Skills, Buildings };

void openCommander(CommanderTab tab, int zOrder);
/// The energy countdown has ticked.
void refreshEnergyCountdown(int seconds);

enum class GeneTab { Equip, Dungeon, Warehouse };

void openGenes(GeneTab tab = GeneTab::Equip);
/// A gene has come into the warehouse, and may fit an empty slot.
void updateTipMask();

}  // namespace game
