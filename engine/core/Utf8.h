#pragma once

#include <string>
#include <string_view>

/// UTF-8 texts by characters. A byte that belongs to no valid sequence counts as one character, U+FFFD.
namespace engine::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
int length(std::string_view text);
/// The first `count` characters.
std::string prefix(std::string_view text, int count);
/// The text with everything invalid replaced.
std::string repaired(std::string_view text);
/// The text, repaired, without the invisible format characters (general category Cf) that a name can use to reverse
/// or hide the text around it: directional marks, embeddings, overrides and isolates, zero-width spaces, the byte
/// order mark, tags and the like. The zero-width joiner and non-joiner stay, as emoji sequences and some scripts need
/// them. For showing a text that someone else chose; keep the original for anything sent back.
std::string withoutFormatCharacters(std::string_view text);

}  // namespace engine::utf8
