#pragma once

/// The player's on/off settings. Each is on until the player has set it.
namespace game::GeneralMethod {

/// Local notifications.
bool isOpenPush();
void setOpenPush(bool on);

/// Whether a new march stays at its target.
bool isOpenGarrison();
void setOpenGarrison(bool on);

/// Automatic translation of chat lines.
bool isOpenTransl();
void setOpenTransl(bool on);

/// Writes out the settings that the player has not set yet, as on.
void storeSwitches();

}  // namespace game::GeneralMethod
