#pragma once

/// How the rest of the game reaches the commander's screens. A refresh does nothing while its screen is closed.
namespace game {

enum class CommanderTab { Info, Skills, Buildings };

void openCommander(CommanderTab tab, int zOrder);
/// The energy countdown has ticked.
void refreshEnergyCountdown(int seconds);

}  // namespace game
