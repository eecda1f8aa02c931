#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/DesktopActivity.h"
#include "launcher/Options.h"
#include "tests/driver/Script.h"

namespace engine {
class Window;
}

namespace driver {

/// The desktop's activity, but for noting links instead of opening them.
class QuietActivity final : public host::DesktopActivity {
public:
    using DesktopActivity::DesktopActivity;

    std::vector<std::string> opened;

private:
    void openInBrowser(const std::string& url) override { opened.push_back(url); }
};

/// The device that a journey plays on: it has no display, and keeps track of what the game logs and misses.
class Device {
public:
    explicit Device(const launcher::Options& options);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    QuietActivity& activity() { return *activity_; }

    /// A relative name goes into this journey's folder of screenshots. The path is printed.
    Problem saveScreenshot(const std::string& name);

    /// The assets that were asked for in vain, except for the excused ones.
    Problem missingAssets() const;
    void excuse(std::string asset);
    void excuseAll() { excusesAll_ = true; }
    bool excusesAll() const { return excusesAll_; }
    bool hasLogged(std::string_view text) const;

private:
    engine::Size size_;
    std::string shotFolder_;
    QuietActivity* activity_;
    /// Opened for the first screenshot: a journey that takes none needs no GL.
    std::unique_ptr<engine::Window> window_;

    mutable std::mutex mutex_;
    std::set<std::pair<std::string, std::string>> missing_;
    std::set<std::string> excused_;
    bool excusesAll_ = false;
    std::string log_;
};

}  // namespace driver
