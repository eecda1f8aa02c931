#pragma once

#include <jni.h>

#include <string>

#include "host/Activity.h"

namespace host {

/// The app's Java activity, reached through JNI. It installs itself when a Java machine loads the library.
///
/// Instance methods are called on a fresh object made without a constructor. A missing class or method, or a method
/// that throws, gives what the activity that can do nothing gives, and leaves no exception pending.
class JavaActivity final : public Activity {
public:
    static constexpr const char* kClassName = "com/tessaly/ironbloom/AppActivity";

    /// Looks the class up at once, since only the loading thread is sure to see the app's classes.
    JavaActivity(JavaVM& machine, const char* className);
    ~JavaActivity() override;
    JavaActivity(const JavaActivity&) = delete;
    JavaActivity& operator=(const JavaActivity&) = delete;

    std::string deviceDescription() override;
    std::string language() override;
    std::string country() override;
    bool usesAndroidFolders() const override { return true; }
    void showExitDialog(std::string_view question, std::string_view confirm, std::string_view cancel) override;
    bool containsEmoji(std::string_view text) override;
    int stringLength(std::string_view text) override;
    bool createFolder(std::string_view path) override;
    void openUrl(std::string_view url) override;
    void setMultiTouch(bool enabled) override;
    void notifyAfter(int seconds, std::string_view text) override;
    void notifyDaily(std::string_view timeOfDay, std::string_view text) override;
    void removeNotifications() override;

private:
    class Call;

    JavaVM& machine_;
    jclass class_ = nullptr;
};

}  // namespace host
