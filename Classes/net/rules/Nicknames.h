#pragma once

#include <string_view>

namespace game {

inline constexpr int kShortestNickname = 3;
inline constexpr int kLongestNickname = 12;

/// A nickname as typed, measured by the device and the forbidden words.
struct TypedNickname {
    int length = 0;  ///< In UTF-16 code units, as the device counts them.
    bool hasEmoji = false;
    bool hasForbiddenWord = false;
};

/// The text key of the first thing wrong with a nickname, in the order long, short, emoji, forbidden word; empty when
/// it may be asked for.
std::string_view nicknameFault(const TypedNickname& name);

}  // namespace game
