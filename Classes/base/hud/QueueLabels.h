#pragma once

#include <string>

#include "base/BuildingData.h"

/// What the entries of the queue column say, and where they lead. A queue with room reads "busy/seats"; a full one, the
/// time until it has room.
namespace game::hud {

std::string buildQueueLabel();
std::string researchLabel();
std::string breedingLabel();
std::string propsLabel();

/// Of the last march. A stay reads as the share of it that has passed, and a garrison has no text.
std::string marchLabel();
std::string marchPicture();

/// The last biological factory that breeds nothing; when all do, the last of them. Null when there is none.
BuildingPtr idleFactory();
/// The factory that the breeding entry opens.
BuildingPtr factoryToOpen();

}  // namespace game::hud
