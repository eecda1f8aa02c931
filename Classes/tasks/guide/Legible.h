#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game::legible {

/// What the eye reads on a screen, which the guide keeps clear of and the journeys check that it does.

/// The scenery of a map stands on a ground at least this many times the screen, and is not read.
constexpr float kMapGround = 2;

/// A picture of this size is read: an icon, a star, a bar or its track, a monster on a button (no larger than
/// 130x130), or a portrait, near square and up to 200 on its longer side, such as the monster on a screen's card. A
/// larger picture is a panel or a background.
bool isReadSize(Size size);

/// A strip no taller than 100 that holds words, such as a title's plate or a list's row, is read with them.
bool isPlate(Size size, const Node& node);

}  // namespace game::legible
