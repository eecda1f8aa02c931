#pragma once

/// How the rest of the game reaches the commander's screens. A refresh does nothing while its screen is closed.
namespace game {

class Reply;

enum class CommanderTab { Info, Skills, Buildings };

void openCommander(CommanderTab tab, int zOrder);
/// The energy countdown has ticked.
void refreshEnergyCountdown(int seconds);

enum class GeneTab { Equip, Dungeon, Warehouse };

void openGenes(GeneTab tab = GeneTab::Equip);
/// A gene has come into the warehouse, and may fit an empty slot.
void updateTipMask();

// Each answers the oldest such request still waiting: on success it takes the price and changes the models and any
// open screen, else it says why. They come by the reply's name, so a reply that arrives after its screen has closed
// or the wait has timed out still counts. The forgetting is for a new session.
void receivePrestigeExchanged(const Reply& reply);
void receiveCommandUpgraded(const Reply& reply);
void receiveGeneCopyReset(const Reply& reply);
void forgetAskedOffers();
void forgetAskedUpgrades();
void forgetAskedResets();

}  // namespace game
