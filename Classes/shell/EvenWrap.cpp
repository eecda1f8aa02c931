/*
 * Bisects between half and full width, keeping `high` at a width that adds no height: 400 tries
 * 300 first. `high` is returned because `low` may need another line.
 */
#include "shell/EvenWrap.h"

#include "engine/text/Label.h"

namespace game {

float evenWrapWidth(std::string_view text, const engine::TextStyle& style, float width) {
    const float height = engine::Label::measure(text, style.wrapped(width)).height;
    float low = width / 2;
    float high = width;
    while (high - low > 2) {
        const float middle = (low + high) / 2;
        (engine::Label::measure(text, style.wrapped(middle)).height > height ? low : high) = middle;
    }
    return high;
}

}  // namespace game
