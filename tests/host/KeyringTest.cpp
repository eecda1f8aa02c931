#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/Files.h"
#include "host/Credentials.h"
#include "host/Keyring.h"

namespace host {
namespace {

namespace files = engine::files;
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Against a real keyring: tests/host/keyring.sh starts one on a bus of its own and runs these, which are left out
/// elsewhere, so that they never reach the desktop's own.
class DISABLED_Keyring : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::getenv("IRONBLOOM_TEST_KEYRING")) << "tests/host/keyring.sh runs these";
        ASSERT_TRUE(keyring::isAvailable());
        installIn("first");
    }
    void TearDown() override {
        files::setWritablePath(previous_);
        fs::remove_all(root_);
    }

    void installIn(const std::string& name) { files::setWritablePath(root_ + name); }
    static void expectNoFileHolds(std::string_view secret) {
        for (const auto& entry : fs::recursive_directory_iterator(files::writablePath())) {
            if (entry.is_regular_file()) EXPECT_THAT(*files::read(entry.path().string()), Not(HasSubstr(secret)));
        }
    }

private:
    std::string previous_ = files::writablePath();
    std::string root_ = testing::TempDir() + "ironbloom-keyring-" + std::to_string(getpid()) + "/";
};

TEST_F(DISABLED_Keyring, PasswordsLiveInTheKeyringOnePerDataFolder) {
    ASSERT_TRUE(credentials::set("pass", "p&ss=12 密码"));
    EXPECT_EQ(credentials::get("pass"), "p&ss=12 密码");
    EXPECT_EQ(keyring::get("pass"), "p&ss=12 密码");
    expectNoFileHolds("p&ss=12");
    EXPECT_FALSE(fs::exists(files::writablePath() + "credentials"));

    installIn("second");
    EXPECT_EQ(credentials::get("pass"), "");
    ASSERT_TRUE(credentials::set("pass", "its own"));
    installIn("first");
    EXPECT_EQ(credentials::get("pass"), "p&ss=12 密码");

    credentials::erase("pass");
    EXPECT_EQ(credentials::get("pass"), "");
    EXPECT_EQ(keyring::get("pass"), "");
}

TEST_F(DISABLED_Keyring, APasswordKeptInTheFileBeforeMovesToTheKeyring) {
    // As a start with no keyring left it: the encrypted file, newer than what an earlier start kept in the keyring.
    ASSERT_TRUE(keyring::set("pass", "oldest"));
    const std::string sealed = credentials::seal(R"({"pass":"older"})");
    ASSERT_TRUE(files::write(files::writablePath() + "credentials", sealed));
    EXPECT_EQ(credentials::get("pass"), "older");
    EXPECT_EQ(keyring::get("pass"), "older");
    EXPECT_EQ(credentials::unseal(*files::read(files::writablePath() + "credentials")), "{}");
    credentials::erase("pass");
}

}  // namespace
}  // namespace host
