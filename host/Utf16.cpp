/*
 * Converts between UTF-8 and UTF-16 by way of whole code points, splitting those from U+10000 up
 * into surrogate pairs and joining them again.
 */
#include "host/Utf16.h"

#include "engine/core/Utf8.h"

namespace host {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

bool isIn(char32_t block, char32_t unit) {
    return unit >= block && unit < block + kSurrogateCount;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    for (const char32_t character : engine::utf8::decode(utf8)) {
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // For U+1F600 the rest is 0xF600: divided by 0x400 it gives 0x3D, so 0xD83D, and the
            // remainder 0x200 gives 0xDE00.
            units += static_cast<char16_t>(kHighSurrogates + (character - kFirstPaired) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogates + (character - kFirstPaired) % kSurrogateCount);
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view utf16) {
    std::u32string characters;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        // The length is checked before looking ahead, as a text may end in half a pair.
        if (isIn(kHighSurrogates, unit) && i + 1 < utf16.size() && isIn(kLowSurrogates, utf16[i + 1])) {
            // Stepping i here consumes the low half, which would otherwise be read again as a
            // stray.
            characters += kFirstPaired + (unit - kHighSurrogates) * kSurrogateCount + (utf16[++i] - kLowSurrogates);
        } else {
            // Only the stray half is replaced; the unit after it is read on its own.
            characters += isIn(kHighSurrogates, unit) || isIn(kLowSurrogates, unit) ? U'\uFFFD' : unit;
        }
    }
    return engine::utf8::encode(characters);
}

}  // namespace host
