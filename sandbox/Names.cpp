/*
 * Folds case by adding a fixed offset within ranges of code points.
 */
#include "sandbox/Names.h"

#include "engine/core/Utf8.h"

namespace sandbox {

std::u32string folded(std::string_view name) {
    std::u32string letters = engine::utf8::decode(name);
    for (char32_t& c : letters) {
        // U+00D7, the multiplication sign, lies among the capitals but is no letter.
        if ((c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7') ||
            (c >= U'\u0410' && c <= U'\u042F')) {
            c += 0x20;
        } else if (c >= U'\u0400' && c <= U'\u040F') {
            // These capitals lie further from their small forms: U+0401 becomes U+0451.
            c += 0x50;
        }
    }
    return letters;
}

}  // namespace sandbox
