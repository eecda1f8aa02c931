#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"

namespace game {

/// The narrowest width that sets `text` on no more lines than `width` does, so that its lines break evenly and no
/// lone word is left on the last.
float evenWrapWidth(std::string_view text, const engine::TextStyle& style, float width);

}  // namespace game
