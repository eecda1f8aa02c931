#include "shell/AppDelegate.h"

#include <jni.h>

#include <atomic>

#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "host/CrashReporter.h"
#include "host/ExitDialog.h"
#include "host/Settings.h"
#include "net/SocketChat.h"
#include "net/startup/LogoScene.h"
#include "shell/PlatformOperation.h"
#include "shell/TimeController.h"
#include "shell/kit/AlertBox.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Size kDesignResolution{1136, 640};
constexpr int kFramesPerSecond = 60;
constexpr std::string_view kCrashChannel = "GP";

thread_local bool onEngineThread = false;
std::atomic<int> returnsToForeground = 0;

bool isMusicSwitchedOn() {
    return userDefaults::get("isOpenMusic").asBool();
}

void scheduleNotifications() {
    TimeController::getInstence().addNotification();
}

/// Where the device has no dialog of its own, the question whether to leave looks like every other dialog, and lies
/// over everything, the waiting view too.
void askToLeave(std::string question, std::string confirm, std::string cancel) {
    auto box = AlertBox::create(tr("M_ts"), std::move(question), [] { Director::get().quit(); });
    box->setDefineString(std::move(confirm)).setCancelString(std::move(cancel));
    box->setName("exitDialog");
    present(std::move(box), z::kWaiting + 1);
}

/// What could not be saved stays in memory, and is written again this often.
constexpr float kSaveRetrySeconds = 5;

/// Unless the player is being told already.
void tellOfUnsavedFiles() {
    static Owner::Token shown;
    if (shown) return;
    auto& alert = present(AlertBox::create(tr("M_ts"), tr("L_bcsb", {{"name", files::writablePath()}})), z::kAlert);
    alert.setName("unsavedFiles");
    shown = alert.token();
}

void watchSaves() {
    static const Owner retries;
    files::setSaveFailureObserver([](const std::string&) { Scheduler::main().post(tellOfUnsavedFiles); });
    Scheduler::main().every(retries, kSaveRetrySeconds, [] {
        if (files::unsavedCount() > 0) files::retryUnsaved();
    });
    if (!files::isWritable(files::writablePath())) Scheduler::main().post(tellOfUnsavedFiles);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    onEngineThread = true;
    Director& director = Director::get();
    director.setDesignSize(kDesignResolution);
    director.setFramesPerSecond(kFramesPerSecond);
    host::crashReporter::start(host::settings().crashReporterKey, kCrashChannel);
    host::ExitDialog::setAsker(askToLeave);
    director.replaceScene(LogoScene::createScene());
    watchSaves();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    if (isMusicSwitchedOn()) audio::pauseMusic();
    Director::get().setAnimating(false);
    SocketChat::getInstance().enterBackground();
    TimeController::getInstence().setLastUpdateTime();
    scheduleNotifications();
}

void AppDelegate::applicationWillEnterForeground() {
    if (isMusicSwitchedOn()) audio::resumeMusic();
    Director::get().setAnimating(true);
    SocketChat::getInstance().enterForeground();
    TimeController::getInstence().updateAllTime();
    PlatformOperation::removeNotification();
    ++returnsToForeground;
}

}  // namespace game

extern "C" void addNotification() {
    using namespace game;
    if (onEngineThread) return scheduleNotifications();
    // No frames run in the background, so the next one may come only when the player is back and needs no reminding.
    Scheduler::main().post([returns = returnsToForeground.load()] {
        if (returns == returnsToForeground) scheduleNotifications();
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_tessaly_ironbloom_NativeHelper_addNotification(JNIEnv*, jclass) {
    addNotification();
}
