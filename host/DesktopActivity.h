#pragma once

#include <string>
#include <vector>

#include "host/Activity.h"

namespace host {

/// The activity's services on a desktop. The device's id is made once and kept in the writable path. Notifications are
/// only listed: a minimised game has nobody to call back.
class DesktopActivity : public Activity {
public:
    struct Options {
        /// Such as "en", "zh-TW" or "de_DE.UTF-8"; without a country, the language's usual one is taken.
        std::string locale = "en";
        std::string appVersion;
        /// The id that an installation without one is given, in place of a random one, for runs that must repeat
        /// exactly.
        std::string deviceId;
    };

    struct Notification {
        std::string text;
        /// Either the seconds until it is shown once, or the time at which it is shown daily.
        int seconds = 0;
        std::string timeOfDay;
    };

    explicit DesktopActivity(Options options);

    /// The user's locale, from the environment; "en" when it names none.
    static std::string systemLocale();

    std::string deviceDescription() override;
    std::string language() override { return language_; }
    std::string country() override { return country_; }
    void showExitDialog(std::string_view question, std::string_view confirm, std::string_view cancel) override;
    bool containsEmoji(std::string_view text) override;
    int stringLength(std::string_view text) override;
    bool createFolder(std::string_view path) override;
    /// Only web links are opened: a server names them, and anything else could start a local program.
    void openUrl(std::string_view url) final;
    void setMultiTouch(bool enabled) override;
    void notifyAfter(int seconds, std::string_view text) override;
    void notifyDaily(std::string_view timeOfDay, std::string_view text) override;
    void removeNotifications() override { notifications_.clear(); }

    const std::vector<Notification>& pendingNotifications() const { return notifications_; }

protected:
    virtual void openInBrowser(const std::string& url);

private:
    Options options_;
    std::string language_;
    std::string country_;
    std::vector<Notification> notifications_;
};

}  // namespace host
