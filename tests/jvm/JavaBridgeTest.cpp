/*
 * Starts a real Java machine inside the test program and drives the platform operations through
 * the JNI bridge into Java classes made for the tests. The machine is created once for the suite,
 * the library is loaded through a Java helper, and each test then gets a fresh activity. That
 * activity notes the calls it receives, and takeCalls() brings the notes back for comparison. The
 * helper's methods cover the other direction, from Java into the native code.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include "base/Hero.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Files.h"
#include "host/JavaActivity.h"
#include "host/Utf16.h"
#include "shell/AppDelegate.h"
#include "shell/PlatformOperation.h"

namespace game {
namespace {

using namespace PlatformOperation;

// FindClass() wants slashes between the parts of the name, not dots.
constexpr const char* kHelper = "com/tessaly/ironbloom/NativeHelper";

/// A Java machine, with its checks on, that has loaded the library as the app would. Run in the build folder.
class JavaBridge : public testing::Test {
protected:
    // One machine serves all tests, because a process cannot create a second one, even after
    // destroying the first.
    static void SetUpTestSuite() {
        // The options point into these strings, so they must live until the machine is created,
        // and they are not const because JNI takes a plain char*. The library path is taken from
        // the writable path before that is moved to the test data below.
        std::string texts[] = {"-Djava.class.path=tests/classes",
                               "-Djava.library.path=" + engine::files::writablePath(),
                               "-Xcheck:jni",
                               "-Xint",
                               "-Xmx64m",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        // JNI_FALSE makes creation fail on an option the machine does not know, rather than ignore
        // it.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments), JNI_OK);

        engine::files::setSearchPaths({"pack"});
        engine::files::setWritablePath("tests/jvm-data");
        callHelper("loadLibrary");
        // No activity has been installed by hand at this point, so the answer can come only
        // through what loading the library has set up.
        ASSERT_EQ(getSystemLanguage(), "zh") << "loading the library installs the bridge";
    }

    static void TearDownTestSuite() { host::installActivity(nullptr); }

    // Installed anew for each test, since one of them swaps in other classes.
    void SetUp() override { useActivity(host::JavaActivity::kClassName); }
    // An exception left pending would spoil the next JNI call, so each test must end without one.
    void TearDown() override { EXPECT_FALSE(java->ExceptionCheck()); }

    static void useActivity(const char* name) {
        host::installActivity(std::make_unique<host::JavaActivity>(*machine, name));
    }

    static void callHelper(const char* method) {
        const jclass helper = java->FindClass(kHelper);
        java->CallStaticVoidMethod(helper, java->GetStaticMethodID(helper, method, "()V"));
        ASSERT_FALSE(java->ExceptionCheck()) << method;
    }

    /// What the activity has noted since it was last asked.
    static std::string takeCalls() {
        const jclass activity = java->FindClass(host::JavaActivity::kClassName);
        const jmethodID take = java->GetStaticMethodID(activity, "takeCalls", "()Ljava/lang/String;");
        const auto calls = static_cast<jstring>(java->CallStaticObjectMethod(activity, take));
        EXPECT_FALSE(java->ExceptionCheck());
        // Copied as UTF-16 and converted here, because JNI's own UTF-8 functions use a modified
        // form that writes an emoji as two separate surrogates.
        std::u16string units(java->GetStringLength(calls), u'\0');
        java->GetStringRegion(calls, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        return host::toUtf8(units);
    }

    // Shared by the test that expects all of these calls in the notes and the one that expects
    // none. The two notifications differ by overload: a number of seconds or a time of day comes
    // first here, but last in the activity's notes.
    static void makeEveryCallWithoutResult() {
        showExitDialog("Leave?", "Yes", "No");
        openUrl("http://127.0.0.1/new");
        addNotification(90, "Done🧟");
        addNotification("11:59", "Noon");
        removeNotification();
        setTouchMultipleEnable(false);
    }

    static inline JavaVM* machine = nullptr;
    static inline JNIEnv* java = nullptr;
};

TEST_F(JavaBridge, ReachesEveryMethodWithItsArgumentsInOrder) {
    EXPECT_EQ(getDeviceInfo(), "model=手机🧟,deviceId=42");
    EXPECT_EQ(getSystemCountry(), "TW");
    EXPECT_TRUE(isemoji("a🧟"));
    // The stray byte is no valid UTF-8, and must neither upset the machine's checks nor count as
    // an emoji.
    EXPECT_FALSE(isemoji("丧尸\xF0"));
    // Two characters of one UTF-16 unit and one of two make 4.
    EXPECT_EQ(getStringLength("丧尸🧟"), 4);
    EXPECT_EQ(getFilePath(), "/data/data/com.tessaly.ironbloom");
    EXPECT_TRUE(createDirIfNotExist("/a/b"));
    // The bridge has to turn the Java exception into false and clear it, or TearDown() would find
    // it pending. The failed call leaves no note.
    EXPECT_FALSE(createDirIfNotExist("")) << "the method throws";
    makeEveryCallWithoutResult();

    EXPECT_EQ(
        takeCalls(),
        "folder /a/b\ndialog Leave? Yes No\nopen http://127.0.0.1/new\nonce Done🧟 90\ndaily Noon 11:59\nremove\n"
        "touch false\n");
}

// Results fall back to an empty string, false or 0. The notes are read from the usual activity
// class, so their being empty shows that no call strayed there.
TEST_F(JavaBridge, MissingMethodsAndClassesAreHarmless) {
    for (const char* name : {"com/tessaly/ironbloom/BareActivity", "com/tessaly/ironbloom/Absent"}) {
        useActivity(name);
        EXPECT_EQ(getDeviceInfo() + getSystemLanguage() + getSystemCountry(), "");
        EXPECT_FALSE(isemoji("🧟"));
        EXPECT_EQ(getStringLength("abc"), 0);
        EXPECT_FALSE(createDirIfNotExist("/a/b"));
        makeEveryCallWithoutResult();
        EXPECT_EQ(takeCalls(), "");
    }
}

// This thread never returns to Java, which is when local references would be freed by themselves,
// so the bridge has to release them. A leftover one would keep the measured text alive, and the
// helper would notice.
TEST_F(JavaBridge, KeepsNoLocalReferences) {
    ASSERT_EQ(getStringLength("measured"), 8);
    callHelper("checkThatTheMeasuredTextIsGone");
}

TEST_F(JavaBridge, JavasCallForNotificationsIsCarriedOverToTheEngineThread) {
    Hero::getInstance().setHeroNickName("Morgan");
    callHelper("addNotificationFromAnotherThread");
    // Nothing may reach the activity until the scheduler's update() runs on this thread.
    EXPECT_EQ(takeCalls(), "");
    engine::Scheduler::main().update(0);
    EXPECT_NE(takeCalls().find("11:59"), std::string::npos);

    callHelper("addNotificationFromAnotherThread");
    AppDelegate().applicationWillEnterForeground();
    engine::Scheduler::main().update(0);
    EXPECT_EQ(takeCalls(), "remove\n") << "a call made while away lapses with the return";
}

}  // namespace
}  // namespace game
