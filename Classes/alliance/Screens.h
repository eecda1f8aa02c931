#pragma once

/// How the rest of the game opens the alliance's screens.
namespace game {

/// The hub, on its first tab.
void openAllianceHub();

/// The one-time reward for belonging to an alliance.
void openUnionAward();

/// Three of the alliance's functions, without the hub. The player must be a member.
void openUnionShop(int zOrder);
void openUnionTechnologies(int zOrder);
void openUnionDungeon(int zOrder);
/// After shared resources have been received.
void refreshSharedResources();

/// The allies' garrisons at the player's base.
void openGarrisons();
/// After one has come or gone, or the defender has changed.
void refreshGarrisons();
void refreshGarrisonTimes();
/// After one has arrived.
void refreshGarrisonDetail();
/// After that one has been sent home.
void closeGarrisonDetail(int id);

}  // namespace game
