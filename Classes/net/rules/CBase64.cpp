/*
 * Turns bytes into Base64 text and back, three bytes against four characters of 6 bits each.
 * Encode() picks characters from the alphabet by value, and Decode() looks values up in a reverse
 * table made from that alphabet at compile time.
 */
#include "net/rules/CBase64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::uint8_t kSkipMark = 0xFF;
constexpr int kGroupBytes = 3;
constexpr int kGroupCharacters = 4;

// Values run from 0 to 63, so 0xFF is free to mark foreign bytes. Padding gets 0 after the fill,
// so that it shifts in as empty bits instead of being skipped.
constexpr auto kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kSkipMark);
    for (std::uint8_t value = 0; const char character : kAlphabet) values[character] = value++;
    values[kPadding] = 0;
    return values;
}();

}  // namespace

std::string CBase64::Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() / kGroupBytes + 1) * kGroupCharacters);
    while (!bytes.empty()) {
        const int count = static_cast<int>(std::min<size_t>(bytes.size(), kGroupBytes));
        std::uint32_t group = 0;
        // The cast keeps a byte above 0x7F from being sign-extended over the rest of the group.
        for (int i = 0; i < count; ++i) group |= static_cast<std::uint8_t>(bytes[i]) << (16 - 8 * i);
        // A group of count bytes fills count + 1 characters, and padding makes up the four: the
        // single byte "M" (0x4D) gives the values 19 and 16, so "TQ==".
        for (int i = 0; i < kGroupCharacters; ++i)
            text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : kPadding;
        bytes.remove_prefix(count);
    }
    return text;
}

std::string CBase64::Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / kGroupCharacters * kGroupBytes);
    std::uint32_t group = 0;
    int characters = 0;
    int padding = 0;
    for (const char character : text) {
        const std::uint8_t value = kValues[static_cast<std::uint8_t>(character)];
        if (value == kSkipMark) continue;
        if (character == kPadding) ++padding;
        group = group << 6 | value;
        if (++characters < kGroupCharacters) continue;
        // Each padding mark takes one byte off the group: "TQ==" has two and yields the single
        // byte "M".
        for (int i = 0; i < kGroupBytes - padding; ++i) bytes += static_cast<char>(group >> (16 - 8 * i));
        group = characters = padding = 0;
    }
    return bytes;
}

}  // namespace game
