#pragma once

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game::legible {

/// What the eye reads on a screen, which the guide keeps clear of and the journeys check that it does.

/// A map stands on a ground at least this many times the screen.
constexpr float kMapGround = 2;

/// A picture of this size is read: an icon, a star, a bar or its track, a monster on a button (no larger than
/// 130x130), or a portrait, near square and up to 200 on its longer side, such as the monster on a screen's card. A
/// larger picture is a panel or a background.
bool isReadSize(Size size);

/// A strip no taller than 100 that holds words, such as a title's plate or a list's row, is read with them.
bool isPlate(Size size, const Node& node);

/// A picture that a button holds over the whole of it is its shine, and is read with the button, not apart from it.
bool isShine(const Node& node);

/// Whether a picture of this size is read where it stands. A stretched picture is a panel or a frame, and is read only
/// as a plate. On a map's ground only a plate is read, such as a building's name or a chapter's stars: its scenery is
/// not, but the map stands still while the guide shows a step, and what is written on it is read like anything else.
bool isRead(Size size, const Node& node, bool onMap);

}  // namespace game::legible
