/*
 * Checks that name searches ignore case in Latin, accented and Cyrillic letters.
 */
#include <gtest/gtest.h>

#include "sandbox/Names.h"

namespace sandbox {
namespace {

TEST(Names, SearchesFoldLatinAccentedAndCyrillicCapitals) {
    EXPECT_EQ(folded("Зимний ВОЛК Ёж ÉCLAIR Ærø"), folded("зимний волк ёж éclair ærø"));
    // The multiplication sign lies among the accented capitals in Unicode but is no letter, so it
    // must stay as it is.
    EXPECT_EQ(folded("夜明け Dawn ×"), U"夜明け dawn ×");
}

}  // namespace
}  // namespace sandbox
