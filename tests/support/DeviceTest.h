/*
 * Replaces the device, clock, file paths, language and tables that the game reaches through global
 * state, so that each test starts alike. The constructor installs them and the destructor takes
 * them down again, clearing the scene first. Derived fixtures build on this state in their own
 * constructors, which run after this one. Notifications are noted in the activity, where a test
 * reads them through `device`.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "host/Activity.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"

namespace game::test {

/// An activity with a language and a country that notes its notifications.
struct NotingActivity : host::Activity {
    // Both values are read at each call, so a test can change them through `device` before the
    // game asks.
    std::string language() override { return systemLanguage; }
    std::string country() override { return systemCountry; }
    void notifyAfter(int seconds, std::string_view text) override { timed.emplace_back(seconds, text); }
    // Only the time of day is kept; the text is dropped.
    void notifyDaily(std::string_view timeOfDay, std::string_view) override { daily.emplace_back(timeOfDay); }

    std::string systemLanguage = "en";
    std::string systemCountry = "US";
    std::vector<std::pair<int, std::string>> timed;
    std::vector<std::string> daily;
};

/// A freshly installed game on an English device: no settings, the sample pack's tables, an empty scene, virtual time.
class DeviceTest : public testing::Test {
protected:
    DeviceTest() {
        files::setWritablePath(home_.string());
        files::setSearchPaths({std::filesystem::absolute(IRONBLOOM_PACK).string() + "/"});
        auto activity = std::make_unique<NotingActivity>();
        // Taken before the move, after which `activity` is null. The host owns the object, so
        // `device` is only borrowed.
        device = activity.get();
        host::installActivity(std::move(activity));
        Clock::useVirtualTime(1'425'719'100);
        Locallanguage::releaseData();
        // Assigns only the tables part of the singleton; references to it stay valid.
        static_cast<ConfigTables&>(GameConfigData::getInstance()) = ConfigTables::load("");
    }

    ~DeviceTest() override {
        // The nodes go first, while the clock and the activity they may use are still in place.
        Director::get().scene().removeChildren();
        Locallanguage::releaseData();
        Clock::useSystemTime();
        host::installActivity(nullptr);
        std::filesystem::remove_all(home_);
    }

    /// The texts of all labels under a node.
    static std::vector<std::string> shownTexts(const Node& node = Director::get().scene()) {
        // Goes depth first, a parent before its children. Visibility is not checked, so hidden
        // labels count too.
        std::vector<std::string> texts;
        if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text());
        for (const Node* child : node.children()) {
            for (auto& text : shownTexts(*child)) texts.push_back(std::move(text));
        }
        return texts;
    }

    NotingActivity* device = nullptr;

private:
    static inline int count_ = 0;
    // The process id keeps parallel test runs apart, and the counter keeps the tests of one run
    // apart.
    std::filesystem::path home_ = fmt::format("{}ironbloom-device-{}-{}", testing::TempDir(), getpid(), ++count_);
};

}  // namespace game::test
