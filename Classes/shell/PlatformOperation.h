#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the game asks of its device. A service that the activity lacks gives an empty text, false or 0, and the game
/// goes on. Main thread only.
namespace PlatformOperation {

/// "appId=…,model=…,systemVersion=…,deviceId=…,appVersion=…,Country=…"
std::string getDeviceInfo();
std::string getSystemLanguage();
std::string getSystemCountry();

void showExitDialog(std::string_view title, std::string_view confirm, std::string_view cancel);
/// True when the text holds an emoji.
bool isemoji(std::string_view text);
/// The length as Java counts it, in UTF-16 code units.
int getStringLength(std::string_view text);
void openUrl(std::string_view url);
/// True: several fingers may touch at once.
void setTouchMultipleEnable(bool enable);

/// A local notification, shown once.
void addNotification(int seconds, std::string_view text);
/// A local notification, shown every day at a time such as "11:59".
void addNotification(std::string_view timeOfDay, std::string_view text);
/// Removes every notification that the game has set.
void removeNotification();

bool createDirIfNotExist(std::string_view path);
bool fileExistOrNot(const std::string& path);
/// The app's data folder, with no "/" at its end.
std::string getFilePath();
/// True when the frame's width over its height is above 1.7.
bool isWideFrame();
/// The folder of the downloadable resources and config files, ending in "/": among the app's own assets on a wide
/// frame, otherwise the one that the resource update fills.
std::string getUIPath();

/// Other platforms mark a file or note the role here; this one has nothing to do.
inline void excludeFromBackup(std::string_view /*path*/) {}
inline void onLogin(std::string_view /*heroId*/) {}

}  // namespace PlatformOperation

namespace PlatformString {

/// The app's data folder on Android.
inline std::string getAndroidPath() {
    return "/data/data/com.tessaly.ironbloom";
}

}  // namespace PlatformString
}  // namespace game
