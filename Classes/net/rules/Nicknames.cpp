/*
 * Checks a measured nickname and reports its first fault only; lengths of 3 and 12 themselves
 * pass.
 */
#include "net/rules/Nicknames.h"

namespace game {

std::string_view nicknameFault(const TypedNickname& name) {
    if (name.length > kLongestNickname) return "L_cdtips_1";
    if (name.length < kShortestNickname) return "L_cdtips_2";
    if (name.hasEmoji) return "L_cdtips_3";
    if (name.hasForbiddenWord) return "L_cdtips_4";
    return {};
}

}  // namespace game
