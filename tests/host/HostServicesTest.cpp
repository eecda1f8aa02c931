/*
 * Tests the desktop's host services against real files: stored credentials, settings, crash
 * reports, the device id and the analytics records. The fixture gives each test a data folder of
 * its own, and moving to another folder plays the part of a second installation. Crashes are
 * provoked in a child process, whose report the parent then reads from the shared folder. The
 * tests without the fixture need no folder prepared and check pure conversions, the filter on
 * links and the records kept in memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/Files.h"
#include "host/Analytics.h"
#include "host/CrashReporter.h"
#include "host/Credentials.h"
#include "host/DesktopActivity.h"
#include "host/Settings.h"

namespace host {
namespace {

namespace files = engine::files;
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The members are initialised before the constructor's body runs, so previous_ holds the path from
// before installIn() changes it, and the destructor can put it back. The process id in root_ keeps
// test programs that run side by side out of each other's folders.
class HostServices : public testing::Test {
protected:
    HostServices() { installIn("first"); }
    ~HostServices() override {
        files::setWritablePath(previous_);
        fs::remove_all(root_);
    }

    void installIn(const std::string& name) { files::setWritablePath(root_ + name); }
    static std::string path(const std::string& name) { return files::writablePath() + name; }

private:
    std::string previous_ = files::writablePath();
    std::string root_ = testing::TempDir() + "ironbloom-host-" + std::to_string(getpid()) + "/";
};

// Every file in the folder is searched, the key file included, and its permissions must equal read
// and write for the owner, so one extra bit fails. Erasing one name must leave the other readable.
TEST_F(HostServices, CredentialsAreKeptButNeverInTheClear) {
    EXPECT_EQ(credentials::get("pass"), "");
    ASSERT_TRUE(credentials::set("pass", "p&ss=12"));
    ASSERT_TRUE(credentials::set("other", "kept"));
    EXPECT_EQ(credentials::get("pass"), "p&ss=12");

    for (const auto& entry : fs::directory_iterator(files::writablePath())) {
        EXPECT_THAT(*files::read(entry.path().string()), Not(HasSubstr("p&ss=12")));
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }

    credentials::erase("pass");
    EXPECT_EQ(credentials::get("pass"), "");
    EXPECT_EQ(credentials::get("other"), "kept");
}

TEST_F(HostServices, ASealOpensOnlyUnchangedAndInItsOwnInstallation) {
    const std::string sealed = credentials::seal("secret");
    EXPECT_EQ(credentials::unseal(sealed), "secret");
    EXPECT_EQ(credentials::unseal(credentials::seal("")), "");
    // Sealing the same text twice gives different results, so seals cannot be compared to find out
    // whether their secrets are equal.
    EXPECT_NE(credentials::seal("secret"), sealed);

    std::string changed = sealed;
    // Picks a digit that differs from the present one, since writing a fixed '0' would sometimes
    // change nothing.
    changed.back() = changed.back() == '0' ? '1' : '0';
    // One character changed, cut short, one character too long, not a seal at all, and empty: each
    // must give nullopt and not an empty string, which is a valid secret.
    for (const std::string& bad : {changed, sealed.substr(0, 20), sealed + "f", std::string("zz"), std::string()}) {
        EXPECT_EQ(credentials::unseal(bad), std::nullopt) << bad;
    }

    installIn("second");
    // Something is stored here first, so that the seal is refused by an installation already in
    // use and not merely by an empty folder.
    credentials::set("pass", "its own");
    EXPECT_EQ(credentials::unseal(sealed), std::nullopt);
}

// Damage to either file loses the old password, which then reads as empty, but must not stop a new
// one from being kept. The second round starts from the store that the first one recovered.
TEST_F(HostServices, ADamagedCredentialStoreStartsAfresh) {
    for (const char* damaged : {"credentials", "credentials.key"}) {
        credentials::set("pass", "old");
        files::write(path(damaged), "rubbish");
        EXPECT_EQ(credentials::get("pass"), "");
        credentials::set("pass", "new");
        EXPECT_EQ(credentials::get("pass"), "new");
    }
}

TEST_F(HostServices, TheEnvironmentOverridesTheSettingsFile) {
    // Port 70000 is above 65535, the highest there is, so the default takes its place while the
    // other values of the same file still count.
    files::write(path("good"), R"({"webHost": "file", "webPort": 70000, "translationKey": "key"})");
    files::write(path("damaged"), "{");
    setenv("IRONBLOOM_WEB_HOST", "environment", 1);
    const Settings loaded = Settings::load(path("good"));
    // Unset before the damaged file is loaded below; otherwise the variable would supply that host
    // too and the empty result could not be seen.
    unsetenv("IRONBLOOM_WEB_HOST");

    EXPECT_EQ(loaded.webHost, "environment");
    EXPECT_EQ(loaded.translationKey, "key");
    EXPECT_EQ(loaded.webPort, Settings::kDefaultWebPort);
    EXPECT_EQ(Settings::load(path("damaged")).webHost, "");
}

TEST_F(HostServices, ACrashLeavesAReportAndStillKills) {
    // The system kills the process at the given byte of the report.
    const auto crash = [](const char* user, rlim_t bytesUntilDeath) {
        // Runs in the child process of a death test, so the limits and the handler never touch the
        // test program itself. Writing past the file size limit raises SIGXFSZ, and a core limit
        // of 0 keeps the deliberate crashes from leaving core files.
        const rlimit noCore{0, 0}, size{bytesUntilDeath, bytesUntilDeath};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &size);
        // The reporter starts from the default action, whatever handler was set before, so that
        // dying of SIGABRT afterwards shows that it passes the signal on.
        std::signal(SIGABRT, SIG_DFL);
        crashReporter::start("0123456789ABCDEF", "GP");
        crashReporter::setUserInfo(user);
        std::abort();
    };
    EXPECT_EXIT(crash("Morgan", RLIM_INFINITY), testing::KilledBySignal(SIGABRT), "");
    const std::string report = files::read(path("crash.txt")).value_or("");
    EXPECT_THAT(report, HasSubstr("channel: GP\nuser: Morgan\nsignal: SIGABRT\n"));
    EXPECT_THAT(report, Not(HasSubstr("0123456789ABCDEF")));

    // Death after 40 bytes cuts the second report short. The first must still be there whole, so a
    // report may not be written straight over the previous one.
    EXPECT_EXIT(crash("Robin", 40), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(files::read(path("crash.txt")), report);
}

// The id belongs to the data folder: a second activity in the same folder describes itself
// identically, and one in another folder does not.
TEST_F(HostServices, TheDeviceIdIsStableAndItsOwn) {
    const std::string first = DesktopActivity(DesktopActivity::Options{}).deviceDescription();
    EXPECT_THAT(first, testing::MatchesRegex("appId=.+,model=.+,systemVersion=.+,deviceId=[0-9a-f]{16},.*Country=US"));
    EXPECT_EQ(DesktopActivity(DesktopActivity::Options{}).deviceDescription(), first);
    installIn("second");
    EXPECT_NE(DesktopActivity(DesktopActivity::Options{}).deviceDescription(), first);

    // A damaged id gives way to a new one, which is kept; a whole one beats the id meant for a new installation.
    const auto idOf = [](const char* fresh) {
        const std::string description = DesktopActivity({.deviceId = fresh}).deviceDescription();
        // 9 is the length of "deviceId=", so start is the id's first character and the id runs to
        // the next comma.
        const auto start = description.find("deviceId=") + 9;
        return description.substr(start, description.find(',', start) - start);
    };
    for (const char* damaged : {"", "5a4d0b0c", "\x1f\x8b\x08garbage"}) {
        // Each round overwrites the good id that the round before has left, so each one really
        // starts from a damaged file.
        ASSERT_TRUE(files::write(path("device-id"), damaged));
        EXPECT_EQ(idOf("00112233445566ff"), "00112233445566ff") << damaged;
        EXPECT_EQ(files::read(path("device-id")), "00112233445566ff");
    }
    EXPECT_EQ(idOf("ffeeddccbbaa9988"), "00112233445566ff");
}

// Language and country may be joined by '-' or '_', and what follows '.' or '@' is dropped. "zh"
// alone gets the country CN, while "fi" gets none, which leaves the space at the end.
TEST(DesktopActivity, SplitsLocales) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh", "zh CN"}, {"zh-TW", "zh TW"}, {"de_AT.UTF-8", "de AT"}, {"ru_RU@euro", "ru RU"}, {"fi", "fi "}};
    for (const auto& [locale, expected] : cases) {
        DesktopActivity activity({.locale = locale});
        EXPECT_EQ(activity.language() + ' ' + activity.country(), expected);
    }
}

// Java counts UTF-16 units: "a🧟" is 1 + 2 = 3. Length does not tell an emoji, since "☣" is one and
// takes a single unit, while "𠀀" takes two and is none. A lone broken byte counts as 1.
TEST(DesktopActivity, MeasuresTextsAsJavaWould) {
    const std::tuple<const char*, int, bool> cases[] = {{"", 0, false}, {"Зомби丧尸", 7, false}, {"a🧟", 3, true},
                                                        {"☣", 1, true}, {"𠀀", 2, false},        {"\xF0", 1, false}};
    DesktopActivity activity(DesktopActivity::Options{});
    for (const auto& [text, length, hasEmoji] : cases) {
        EXPECT_EQ(activity.stringLength(text), length) << text;
        EXPECT_EQ(activity.containsEmoji(text), hasEmoji) << text;
    }
}

TEST(DesktopActivity, OpensOnlyWebLinks) {
    // Overrides the last step of openUrl(), so the links that pass its filter are recorded and no
    // browser starts.
    struct Browser : DesktopActivity {
        using DesktopActivity::DesktopActivity;
        void openInBrowser(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    } browser(DesktopActivity::Options{});
    for (const char* url : {"file:///bin/sh", "--help", "/tmp/a.desktop", "https://127.0.0.1/a"}) browser.openUrl(url);
    EXPECT_THAT(browser.opened, ElementsAre("https://127.0.0.1/a"));
}

TEST(Analytics, NobodysAccountReportsNothingAndTheRecordsStayBounded) {
    std::vector<std::string> heard;
    analytics::setSink([&heard](const analytics::Record& record) { heard.push_back(record.details.dump()); });
    analytics::Account().setLevel(2);
    analytics::Account::open("7").setLevel(3);
    // The sink holds a reference to the local vector, so it has to go before the test returns; it
    // also keeps the 3000 records below out of the list.
    analytics::setSink({});
    EXPECT_THAT(heard, ElementsAre(R"({"id":"7","opened":true})", R"({"id":"7","level":3})"));

    for (int count = 1; count <= 3000; ++count) analytics::onUse("item", count);
    // Some of the 3000 must have been dropped, and the newest must be among those that stay.
    EXPECT_LT(analytics::records().size(), 3000u);
    EXPECT_EQ(analytics::records().back().details["count"].asInt(), 3000);
}

}  // namespace
}  // namespace host
