/*
 * Turns bytes into code points and back, with U+FFFD for whatever is malformed. Decoding, counting
 * and cutting all go through take(), so they agree on where a character ends.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By the length of a sequence: anything smaller has a shorter form.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

/// Takes the first character off a text that is not empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. None means ASCII, and a
    // single one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A failure here or below has taken only the lead, so reading resumes at the very next byte:
    // E2 41 gives U+FFFD and then "A".
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

    // Keeps the lead's payload bits. For E2 82 AC the mask is 0x0F, and the value grows from 2 to
    // 0x82 to 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms as well: C0 80 comes to 0, below the 0x80 that two bytes must reach.
    if (character < kSmallest[length] || !isScalar(character)) return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

struct Range {
    char32_t first;
    char32_t last;
};

/// General category Cf, but for U+200C and U+200D, in order.
constexpr auto kFormatCharacters = std::to_array<Range>({
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200B},   {0x200E, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
});

bool isFormatCharacter(char32_t character) {
    // Finds the first range that starts after the character, so only the one before it can hold
    // the character; this needs the table sorted. U+200D is tested against 200B to 200B and stays.
    const auto after = std::ranges::upper_bound(kFormatCharacters, character, {}, &Range::first);
    return after != kFormatCharacters.begin() && character <= std::prev(after)->last;
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < kSmallest[3] ? 2 : character < kSmallest[4] ? 3 : 4;
    // The shift leaves the length marker in the low byte: for 3 bytes 0xFF00 becomes 0x1FE0, which
    // the cast cuts to 0xE0.
    text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, isScalar(character) ? character : kReplacement);
    return text;
}

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take(text);
    return count;
}

std::string prefix(std::string_view text, int count) {
    std::string_view rest = text;
    // Whatever has been passed over is the prefix, so its bytes come back unrepaired, and a count
    // beyond the end gives the whole text.
    for (; count > 0 && !rest.empty(); --count) take(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string repaired(std::string_view text) {
    return encode(decode(text));
}

std::string withoutFormatCharacters(std::string_view text) {
    std::u32string characters = decode(text);
    std::erase_if(characters, isFormatCharacter);
    return encode(characters);
}

}  // namespace engine::utf8
