/*
 * Forwards device questions, notifications and dialogs to the host activity, and works out from
 * the screen's shape which resource folder the game reads.
 */
#include "shell/PlatformOperation.h"

#include <unistd.h>

#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "host/Activity.h"

namespace game::PlatformOperation {

using host::activity;

std::string getDeviceInfo() {
    return activity().deviceDescription();
}
std::string getSystemLanguage() {
    return activity().language();
}
std::string getSystemCountry() {
    return activity().country();
}

void showExitDialog(std::string_view title, std::string_view confirm, std::string_view cancel) {
    activity().showExitDialog(title, confirm, cancel);
}

bool isemoji(std::string_view text) {
    return activity().containsEmoji(text);
}
int getStringLength(std::string_view text) {
    return activity().stringLength(text);
}
void openUrl(std::string_view url) {
    activity().openUrl(url);
}
void setTouchMultipleEnable(bool enable) {
    activity().setMultiTouch(enable);
}

void addNotification(int seconds, std::string_view text) {
    activity().notifyAfter(seconds, text);
}
void addNotification(std::string_view timeOfDay, std::string_view text) {
    activity().notifyDaily(timeOfDay, text);
}
void removeNotification() {
    activity().removeNotifications();
}

bool createDirIfNotExist(std::string_view path) {
    return activity().createFolder(path);
}
// Tests existence only: a folder counts too, and a file found here may still be unreadable.
bool fileExistOrNot(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string getFilePath() {
    if (activity().usesAndroidFolders()) return PlatformString::getAndroidPath();
    std::string folder = engine::files::writablePath();
    // Callers append their own "/", as `getUIPath` does, so the trailing one is removed.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

// A frame of 1136 by 640 has a ratio of 1.775 and is wide; 1024 by 768, at about 1.33, is not.
bool isWideFrame() {
    constexpr double kWidestNarrowRatio = 1.7;
    const engine::Size frame = engine::Director::get().frameSize();
    // In double precision: as a float, a ratio of exactly 1.7 rounds up and would count as wide.
    return static_cast<double>(frame.width) / frame.height > kWidestNarrowRatio;
}

// Wide frames use a relative folder, others one below `getFilePath()`. Both end in a slash, so
// file names can be appended directly.
std::string getUIPath() {
    return isWideFrame() ? "BigResource/" : getFilePath() + "/SLGResource/";
}

}  // namespace game::PlatformOperation
