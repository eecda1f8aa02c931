#pragma once

#include <string_view>

namespace engine {

/// Where words begin and end, by the text engine's rules: in Latin and Cyrillic text a word is a run of letters and
/// digits (a number such as "3.14" is one), and in Chinese and Japanese, which put no spaces between words, a run of
/// ideographs up to a space or punctuation. Indexes count characters; one out of range counts as the nearer end of
/// the text.

/// The nearest start of a word before `index`, or 0.
int previousWordStart(std::u32string_view text, int index);
/// The nearest end of a word after `index`, or the text's end.
int nextWordEnd(std::u32string_view text, int index);

}  // namespace engine
