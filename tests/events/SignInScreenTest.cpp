/*
 * Puts an empty text table in front of the search path, drops the loaded texts and presents the
 * sign-in screen, which must open without its title but with its help.
 */
#include "events/signin/RegistLayer.h"
#include "shell/kit/Kit.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using SignInScreen = test::DeviceTest;

TEST_F(SignInScreen, OpensWithoutItsTexts) {
    files::write(files::writablePath() + "English_Ui.plist", "");
    files::prependSearchPath(files::writablePath());
    // Released after the empty file is in place, so that texts loaded from here on can come from
    // it.
    Locallanguage::releaseData();
    const Weak<RegistLayer> screen = present<RegistLayer>(z::kHud);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->panel().child("title"));
    EXPECT_TRUE(screen->panel().child("help"));
}

}  // namespace
}  // namespace game
