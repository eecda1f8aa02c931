#pragma once

#include <optional>

#include "world/rules/Army.h"

/// The army formations kept on this device, a small file each. They belong to no account.
namespace game {

inline constexpr int kFormationCount = 4;

/// Empty when none is saved. A damaged file is deleted; one that lists more than six slots is no formation.
std::optional<ArmyForm> getFormation(int index);
/// Replaces whatever the file held. False when it cannot be written.
bool saveFormation(int index, const ArmyForm& army);

}  // namespace game
