#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "shell/Prelude.h"

namespace engine {
class EditBox;
}  // namespace engine

namespace game {

/// Adds a small label that says how many more characters a box with a length limit takes, and keeps it current as
/// the player types. A caller that sets the box's text itself calls `showLengthLeft` after.
Label& addLengthLeft(Node& parent, EditBox& box, const Placement& placement);
void showLengthLeft(Label& label, const EditBox& box);

}  // namespace game
