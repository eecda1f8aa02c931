/*
 * Checks what the start-up and account code accepts from outside: names in a download list, e-mail
 * addresses within a text, and the file of saved accounts. The first two are plain yes-or-no
 * functions tried on lists of texts, while the accounts are written to and read back from a real
 * file.
 */
#include <gmock/gmock.h>

#include "net/account/AccountForms.h"
#include "net/account/UserAccountData.h"
#include "net/startup/DownloadList.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(DownloadList, RefusesNamesThatLeaveTheResourceFolder) {
    for (const auto name : {"a.png"sv, "fonts/a..b.ttf"sv}) EXPECT_TRUE(DownloadList::staysInFolder(name)) << name;
    // ".." is refused as a whole part of the path, not within a name such as "a..b.ttf". The sv
    // suffix keeps the length of "a\0.png", which would otherwise end at its null character.
    for (const auto name : {""sv, "/etc/x"sv, "../x"sv, "a/../../x"sv, "a/.."sv, "a\\x"sv, "a\0.png"sv}) {
        EXPECT_FALSE(DownloadList::staysInFolder(name)) << name;
    }
}

TEST(AccountForms, FindsAnAddressAnywhereInAText) {
    for (const char* text : {"a+b@x.io", " mail kim@x.example now"}) EXPECT_TRUE(holdsEmailAddress(text)) << text;
    for (const char* text : {"", "kim", "@x.io", "kim@x", "kim@x.i"}) EXPECT_FALSE(holdsEmailAddress(text)) << text;
    // A matcher that recurses for each character, as some std::regex libraries do, would run out
    // of stack here.
    EXPECT_FALSE(holdsEmailAddress(std::string(1'000'000, 'a')));
}

using SavedAccounts = test::DeviceTest;

// Saving over the broken file replaces it, and the account saved twice appears once.
TEST_F(SavedAccounts, AreListedOnceAndSurviveADamagedFile) {
    UserAccountData& saved = UserAccountData::getInstance();
    const std::string file = files::writablePath() + "account.json";
    files::write(file, "[{\"name\":");
    for (const char* account : {"a@x.io", "b@x.io", "a@x.io"}) saved.saveUserInfo(account);
    EXPECT_EQ(files::read(file), R"([{"name":"a@x.io"},{"name":"b@x.io"}])");

    saved.initAccountData("a@x.io");
    // The account now in use is left out of the list. Deleting the last one removes the file, so
    // no empty list is left behind.
    EXPECT_THAT(saved.getUserAllAccount(), ElementsAre("b@x.io"));
    saved.deleteAccount("a@x.io");
    saved.deleteAccount("b@x.io");
    EXPECT_FALSE(files::exists(file));
}

}  // namespace
}  // namespace game
