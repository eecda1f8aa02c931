#pragma once

#include "engine/scene/Director.h"
#include "net/startup/DownloadList.h"
#include "shell/kit/Bars.h"
#include "shell/kit/Screen.h"

namespace game {

/// The first screen: the splash, then the version check, the resource update (on narrow frames only), the config
/// tables and the preloading of pictures, and at last the login screen on top of it. Without a usable version reply
/// it offers a retry; with a newer version on offer it goes no further.
class LogoScene final : public Screen {
public:
    static constexpr float kSplashSeconds = 3;

    static std::unique_ptr<Scene> createScene();

    LogoScene();

private:
    void initUI();
    void VerfyVersion();
    void onVerfyVersionCompleted(const Json& reply);
    void showDownloadResourceUI(int total);
    void updateDownSpeed();
    void downloadResourceComplete();
    void loadResource();
    void loadResourceCallBack();
    void showLoginLayer();

    DownloadList download_;
    ui::FillBar* progressBar_ = nullptr;
    Label* status_ = nullptr;
    Label* speed_ = nullptr;
    /// The files being downloaded, and later the pictures being loaded.
    int total_ = 0;
    int loaded_ = 0;
    std::int64_t bytesAtLastTick_ = 0;
    std::vector<std::string> sheets_;
};

}  // namespace game
