/*
 * Checks storage against real files in the test's temporary folder: property lists and JSON,
 * search paths, file rights, failed and interrupted saves, settings, pictures and sound. Many of
 * the tests write a damaged or misplaced file first, then go through the engine and expect an
 * empty result, a report or the last good data. The files module keeps its paths, unsaved texts
 * and observer between calls, so the order of steps within a test matters.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/scene/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "engine/storage/UserDefaults.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using StorageTest = EngineTest;

TEST_F(StorageTest, PropertyListsKeepEveryKindOfValue) {
    const Json row{{"name", "<僵尸> & co"}, {"level", -3}, {"rate", 0.1}, {"on", true}, {"none", Json::array()}};
    for (const Json& root : {row, Json::array({row, ""})}) EXPECT_EQ(plist::parse(plist::toXml(root)), root);
}

TEST_F(StorageTest, DamagedPropertyListsReadAsNothing) {
    const std::string whole = plist::toXml({{"list", Json::array({1, "two"})}});
    // Cut at each length short of the closing plist tag, the text has to be refused, even where
    // the list itself is already complete.
    for (std::size_t length = 0; length < whole.find("</plist>"); ++length) {
        EXPECT_FALSE(plist::parse(whole.substr(0, length))) << length;
    }
    std::string deep = "<plist>";
    // A hundred thousand arrays are opened and left open, a depth that a reader calling itself for
    // each level might not survive. Each comment holds a greater-than sign and a closing tag,
    // which must not count as markup.
    for (int level = 0; level < 100000; ++level) deep += "<array><!-- > </array> -->";
    writeFile("deep.plist", deep + "</plist>");
    EXPECT_TRUE(files::readPlist("deep.plist").isNull());

    // Each damaged document is listed once, for the player to be told; a missing one is not damaged.
    writeFile("cut.json", "[1, 2");
    // Read twice, since a document listed at each reading would then appear twice.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_TRUE(files::readJson("cut.json").isNull());
        EXPECT_TRUE(files::readJson("absent.json").isNull());
    }
    EXPECT_THAT(files::damagedDocuments(), IsSupersetOf({"deep.plist", "cut.json"}));
    EXPECT_EQ(std::ranges::count(files::damagedDocuments(), "cut.json"), 1);
    EXPECT_THAT(files::damagedDocuments(), Not(Contains("absent.json")));
}

TEST_F(StorageTest, TheFirstSearchPathWins) {
    writeFile("table.txt", "packed");
    writeFile("downloads/table.txt", "newer");
    EXPECT_EQ(files::read("table.txt"), "packed");
    files::prependSearchPath(folder + "downloads");
    EXPECT_EQ(files::read("table.txt"), "newer");
    EXPECT_FALSE(files::read("downloads"));
}

TEST_F(StorageTest, AFolderAddedByARelativeNameLiesInTheInstalledAssetsNotTheWorkingOne) {
    writeFile("BigResource/table.txt", "installed");
    writeFile("elsewhere/BigResource/table.txt", "planted");
    const auto working = std::filesystem::current_path();
    // Entered so that a name resolved against the working folder would find the planted file. The
    // working folder belongs to the whole process, so it is put back before anything is checked.
    std::filesystem::current_path(folder + "elsewhere");
    files::prependSearchPath("BigResource/");
    std::filesystem::current_path(working);
    EXPECT_EQ(files::read("table.txt"), "installed");
}

TEST_F(StorageTest, ThePlayersFilesAreTheOwnersAloneFromTheStartAndMendedWhenWider) {
    namespace fs = std::filesystem;
    // Asks about a link itself instead of its target, and leaves out the bits beyond those of
    // owner, group and others.
    const auto rights = [](const std::string& path) { return fs::symlink_status(path).permissions() & fs::perms::all; };
    const std::string data = folder + "data/";
    files::setWritablePath(data);
    files::makeWritablePathPrivate();
    ASSERT_TRUE(files::write(data + "deep/account.json", "{}"));
    EXPECT_EQ(rights(data), fs::perms::owner_all);
    EXPECT_EQ(rights(data + "deep"), fs::perms::owner_all);
    EXPECT_EQ(rights(data + "deep/account.json"), fs::perms::owner_read | fs::perms::owner_write);

    // As an earlier version left them; a link out of the folder is not followed.
    writeFile("outside", "");
    fs::permissions(folder + "outside", fs::perms(0644));
    fs::create_symlink(folder + "outside", data + "link");
    fs::permissions(data, fs::perms(0755));
    fs::permissions(data + "deep/account.json", fs::perms(0644));
    // A folder named by the player may hold programs of theirs: they lose others' rights, never the owner's.
    ASSERT_TRUE(files::write(data + "deep/play.sh", "#!/bin/sh\n"));
    // Goes from 0755 to 0700: the owner's right to run it stays, where a flat 0600 for files would
    // have taken it.
    fs::permissions(data + "deep/play.sh", fs::perms(0755));
    files::setWritablePath(data);
    files::makeWritablePathPrivate();
    EXPECT_EQ(rights(data), fs::perms::owner_all);
    EXPECT_EQ(rights(data + "deep/account.json"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(rights(data + "deep/play.sh"), fs::perms::owner_all);
    EXPECT_EQ(rights(folder + "outside"), fs::perms(0644));
    files::setWritablePath(folder);
}

TEST_F(StorageTest, AFailedSaveIsToldOnceKeptAndWrittenLater) {
    files::makeWritablePathPrivate();
    std::vector<std::string> told;
    files::setSaveFailureObserver([&told](const std::string& path) { told.push_back(path); });
    writeFile("blocked", "");  // A file where the folder should be.
    const std::string path = folder + "blocked/settings.json";
    // With the write after it this makes three failures on two paths. The observer hears of the
    // first alone, the count is of paths, and the later text replaces the earlier one for the same
    // path.
    for (const char* version : {"first", "second"}) EXPECT_FALSE(files::write(path, version));
    EXPECT_FALSE(files::write(folder + "blocked/other.json", "other"));
    EXPECT_THAT(told, ElementsAre(path));
    EXPECT_EQ(files::unsavedCount(), 2);
    EXPECT_EQ(files::read(path), "second");  // What is kept is what is read, as the key to a sealed store must be.
    EXPECT_FALSE(files::retryUnsaved());

    // With the file out of the way the folder can be made, so the kept texts reach the disk.
    files::remove(folder + "blocked");
    EXPECT_TRUE(files::retryUnsaved());
    EXPECT_EQ(files::read(path), "second");
    EXPECT_EQ(files::unsavedCount(), 0);
    // Told anew once saving works again and fails again.
    files::remove(path);
    ASSERT_TRUE(files::createFolder(path));
    EXPECT_FALSE(files::write(path, "third"));
    EXPECT_EQ(told.size(), 2);
    // Cleared because the observer refers to a local vector.
    files::setSaveFailureObserver({});
    files::remove(path);
    EXPECT_TRUE(files::retryUnsaved());
    EXPECT_EQ(files::read(path), "third");
}

TEST_F(StorageTest, AFailedWriteLeavesNothingBehind) {
    writeFile("taken/file", "");
    EXPECT_FALSE(files::write(folder + "taken", "bytes"));
    // The one entry is the folder named taken; a temporary file left by the write would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

/// The system kills a process at the very byte at which a file outgrows its limit.
TEST_F(StorageTest, AKillDuringASaveLosesNoEarlierData) {
    const std::string path = folder + "save";
    ASSERT_TRUE(files::write(path, "earlier"));
    // Each limit is below the 10000 bytes to be written, so the child is killed at the start, just
    // after it or midway through the data.
    for (const rlim_t bytesUntilDeath : {0, 3, 4096}) {
        const pid_t saver = fork();
        if (saver == 0) {
            const rlimit noCore{0, 0}, size{bytesUntilDeath, bytesUntilDeath};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &size);
            std::signal(SIGXFSZ, SIG_DFL);
            // _exit skips the destructors, so the child does not delete the folder it shares with
            // the parent. If the write returns, the child exits normally and the check for a
            // signal fails.
            _exit(files::write(path, std::string(10000, 'x')));
        }
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(files::read(path), "earlier");
    }
    EXPECT_TRUE(files::write(path, "later"));
}

TEST_F(StorageTest, SettingsPersistAndSurviveADamagedFile) {
    userDefaults::set("music", false);
    writeFile("other/UserDefault.json", "{\"music\": tr");
    // A damaged file in another folder reads as no settings; going back shows that the first
    // folder's value was not lost.
    files::setWritablePath(folder + "other");
    EXPECT_TRUE(userDefaults::get("music").isNull());
    files::setWritablePath(folder);
    EXPECT_EQ(userDefaults::get("music"), Json(false));
}

TEST_F(StorageTest, PicturesAreFilesOrFramesOfALoadedSheet) {
    writePicture("sheet.png", {40, 20});
    // The sheet is 40 wide: 10 + 30 = 40 just fits, while 20 + 30 = 50 reaches outside, and that
    // frame is refused.
    writeSheet("sheet.plist", "sheet.png",
               {{"frame.png", Json::array({10, 0, 30, 15})}, {"outside.png", Json::array({20, 0, 30, 15})}});
    EXPECT_FALSE(pictures::exists("frame.png"));
    EXPECT_TRUE(pictures::loadSheet("sheet.plist"));
    EXPECT_EQ(Sprite("frame.png").size(), Size(30, 15));
    EXPECT_EQ(Sprite("sheet.png").size(), Size(40, 20));
    EXPECT_EQ(Sprite().size(), Size());
    EXPECT_THAT(missing, IsEmpty());

    writeFile("junk.png", "\x89PNG, but no more");
    for (const char* name : {"outside.png", "junk.png"}) EXPECT_EQ(Sprite(name).size(), Size());
    EXPECT_FALSE(pictures::loadSheet("junk.png"));
    // The junk file is listed twice, once as a picture and once as a sheet.
    EXPECT_THAT(missing, ElementsAre("outside.png", "junk.png", "junk.png"));
}

TEST_F(StorageTest, AsynchronousLoadsCompleteOnFailureToo) {
    writePicture("whole.png", {64, 64});
    // Fifty bytes hold the PNG signature and header, 33 bytes together, so the damage lies in what
    // follows them and not in the size.
    writeFile("cut.png", files::read("whole.png")->substr(0, 50));
    for (const std::string name : {"whole.png", "cut.png", "absent.png"}) {
        pictures::loadAsync(name,
                            [this, name](bool loaded) { events.push_back(name + (loaded ? " loaded" : " failed")); });
    }
    while (!pictures::isIdle()) std::this_thread::yield();
    // Idle means that the loading is over; the callbacks still wait for a frame on this thread.
    EXPECT_THAT(events, IsEmpty());
    play(kFrame);
    EXPECT_THAT(events, UnorderedElementsAre("whole.png loaded", "cut.png failed", "absent.png failed"));
}

TEST_F(StorageTest, AudioWorksSilentlyWithoutADevice) {
    writeFile("theme.mp3", "");
    // An empty file counts as playing, so the state does not depend on any sound coming out.
    audio::playMusic("theme.mp3");
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_EQ(audio::currentMusic(), "theme.mp3");
    audio::playEffect("absent.mp3");
    EXPECT_THAT(missing, ElementsAre("absent.mp3"));
    audio::close();
}

}  // namespace
}  // namespace engine
