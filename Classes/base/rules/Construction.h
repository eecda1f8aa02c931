#pragma once

#include <optional>

#include "base/rules/BuildingType.h"

/// What may be built, where and when.
namespace game {

inline constexpr int kMaxBuildingLevel = 50;
/// An autoID has two digits for the place.
inline constexpr int kLastPlot = 99;

/// The modulation station has a single level.
bool isAtMaxLevel(const BuildingValue& building);
/// No other building outgrows the command centre.
bool isHeldBack(const BuildingValue& building, int commandLevel);

/// The command-centre level that opens a place: a site of the base or a plot of the resource field. Empty when the kind
/// has no such place.
std::optional<int> unlockLevel(BuildingType type, int coordinate);

}  // namespace game
