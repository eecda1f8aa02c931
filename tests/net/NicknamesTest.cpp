/*
 * Checks `nicknameFault` against a table: lengths 3 to 12 pass with an empty key, and a name with
 * several faults gets only the first, so 13 with an emoji and a forbidden word is L_cdtips_1.
 */
#include "net/rules/Nicknames.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Nicknames, NamesTheFirstFaultInOrderOfLengthEmojiAndForbiddenWord) {
    const std::pair<TypedNickname, std::string_view> cases[] = {
        {{.length = 3}, ""},
        {{.length = 12}, ""},
        {{.length = 13, .hasEmoji = true, .hasForbiddenWord = true}, "L_cdtips_1"},
        {{.length = 2, .hasEmoji = true}, "L_cdtips_2"},
        {{.length = 0}, "L_cdtips_2"},
        {{.length = 5, .hasEmoji = true, .hasForbiddenWord = true}, "L_cdtips_3"},
        {{.length = 5, .hasForbiddenWord = true}, "L_cdtips_4"},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(nicknameFault(name), fault) << name.length;
}

}  // namespace
}  // namespace game
