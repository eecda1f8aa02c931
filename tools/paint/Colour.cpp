/*
 * Turns the colour notation of the sources into a Colour. The part before a slash is looked up in
 * the palette or read as six hex digits, and a percentage after the slash then scales its alpha.
 * Unreadable text in either part gives an empty result.
 */
#include "tools/paint/Colour.h"

#include <charconv>
#include <map>

#include "tools/pack/Source.h"

namespace tools {

namespace {

const std::map<std::string_view, Colour> kPalette{
    {"white", kWhite},
    {"black", kBlack},
    {"ink", kInk},
    {"dark", kDark},
    {"steel", kSteel},
    {"toxic", kToxic},
    {"amber", kAmber},
    {"gold", kGold},
    {"slate", Colour::hex(0x26333c)},
    {"grey", Colour::hex(0x687076)},
    {"silver", Colour::hex(0xb9c6ce)},
    {"bone", Colour::hex(0xe6dfc4)},
    {"bronze", Colour::hex(0xc07a42)},
    {"rust", Colour::hex(0x8a4a2a)},
    {"sand", Colour::hex(0xa8925e)},
    {"moss", Colour::hex(0x46592f)},
    {"green", Colour::hex(0x4a9a26)},
    {"teal", Colour::hex(0x1f8a80)},
    {"cyan", Colour::hex(0x4fdcf0)},
    {"blue", Colour::hex(0x2c76b8)},
    {"purple", Colour::hex(0x8748c0)},
    {"pink", Colour::hex(0xe85fa8)},
    {"red", Colour::hex(0xc0362c)},
    {"orange", Colour::hex(0xff7a22)},
};

std::optional<Colour> parseOpaque(std::string_view text) {
    if (const auto named = kPalette.find(text); named != kPalette.end()) return named->second;
    // Together with the check that all digits were used, this demands exactly six: "#12g456" stops
    // at the "g" and is refused.
    if (text.size() != 7 || text[0] != '#') return {};
    unsigned rgb = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return {};
    return Colour::hex(rgb);
}

}  // namespace

std::optional<Colour> Colour::parse(std::string_view text) {
    const size_t slash = text.find('/');
    // Without a slash, substr takes the whole text.
    const auto colour = parseOpaque(text.substr(0, slash));
    if (!colour || slash == text.npos) return colour;
    const auto percent = toNumber(text.substr(slash + 1));
    if (!percent) return {};
    // "gold/50" becomes gold with an alpha of 0.5. "gold/" has already failed, as an empty text is
    // no number.
    return colour->faded(*percent / 100);
}

}  // namespace tools
