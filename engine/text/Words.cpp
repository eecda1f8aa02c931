/*
 * Finds word edges by asking Pango for the attributes of the whole text on each call, then
 * stepping from the index until an edge or an end of the text.
 */
#include "engine/text/Words.h"

#include <pango/pango.h>

#include <algorithm>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

/// One for each place between characters, the end included.
std::vector<PangoLogAttr> attributesOf(std::u32string_view text) {
    const std::string bytes = utf8::encode(text);
    // Pango wants one entry more than there are characters, so index text.size() is valid too.
    std::vector<PangoLogAttr> attributes(text.size() + 1);
    // The language tailors only scripts that these texts do not use.
    pango_get_log_attrs(bytes.data(), static_cast<int>(bytes.size()), -1, nullptr, attributes.data(),
                        static_cast<int>(attributes.size()));
    return attributes;
}

}  // namespace

int previousWordStart(std::u32string_view text, int index) {
    const int end = static_cast<int>(text.size());
    index = std::clamp(index, 0, end);
    const std::vector<PangoLogAttr> attributes = attributesOf(text);
    // Steps before it tests, so a caret already on a start moves on: in "ab cd", 4 gives 3, and 3
    // gives 0.
    while (index > 0 && !attributes[static_cast<std::size_t>(--index)].is_word_start) {
    }
    return index;
}

int nextWordEnd(std::u32string_view text, int index) {
    const int end = static_cast<int>(text.size());
    index = std::clamp(index, 0, end);
    const std::vector<PangoLogAttr> attributes = attributesOf(text);
    while (index < end && !attributes[static_cast<std::size_t>(++index)].is_word_end) {
    }
    return index;
}

}  // namespace engine
