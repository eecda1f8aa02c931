#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

/// The services of the application that the library runs in: a Java activity, or the desktop.
///
/// This class itself is the activity that can do nothing: texts are empty, tests false, lengths 0. Main thread only.
class Activity {
public:
    virtual ~Activity() = default;

    /// "appId=…,model=…,systemVersion=…,deviceId=…,appVersion=…,Country=…"
    virtual std::string deviceDescription() { return {}; }
    /// Such as "en" and "US".
    virtual std::string language() { return {}; }
    virtual std::string country() { return {}; }
    /// True where the application's data lies in the folder that Android gives it, not in the writable path.
    virtual bool usesAndroidFolders() const { return false; }

    /// Asks whether to leave, and leaves on a yes.
    virtual void showExitDialog(std::string_view /*question*/, std::string_view /*confirm*/,
                                std::string_view /*cancel*/) {}
    virtual bool containsEmoji(std::string_view /*text*/) { return false; }
    /// In UTF-16 code units.
    virtual int stringLength(std::string_view /*text*/) { return 0; }
    virtual bool createFolder(std::string_view /*path*/) { return false; }
    virtual void openUrl(std::string_view /*url*/) {}
    virtual void setMultiTouch(bool /*enabled*/) {}

    virtual void notifyAfter(int /*seconds*/, std::string_view /*text*/) {}
    /// `timeOfDay` is such as "11:59".
    virtual void notifyDaily(std::string_view /*timeOfDay*/, std::string_view /*text*/) {}
    virtual void removeNotifications() {}
};

/// The installed activity, or the one that can do nothing.
Activity& activity();
/// Null takes the installed one away.
void installActivity(std::unique_ptr<Activity> activity);

}  // namespace host
