/*
 * Takes the app from the splash to the login screen by a chain of steps in which a reply, a timer
 * or the last of a set of callbacks starts the next. `download_` reports through three functions,
 * the last of which leads to the same `downloadResourceComplete` that wide frames reach directly.
 * The steps must keep their order: the server's settings before the download that reads its
 * addresses from them, and the search path before the tables and pictures that may have been
 * replaced. One progress bar and `total_` serve both the download and the loading of pictures.
 */
#include "net/startup/LogoScene.h"

#include "commander/genes/GeneData.h"
#include "engine/storage/Files.h"
#include "net/GeneralUpdate.h"
#include "net/ServerInfo.h"
#include "net/account/LoginLayer.h"
#include "production/EffectMakeData.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "production/MonsterReformData.h"
#include "shell/GameConfigData.h"
#include "shell/MusicManagement.h"
#include "shell/PlatformOperation.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kStepPause = 0.1f;
constexpr int kSpeedTickSeconds = 3;
constexpr int kSpeedTimer = 1;
constexpr std::size_t kTablesNamed = 3;

void loadConfigTables() {
    GameConfigData::getInstance().loadAllConfigDataFromFiles();
    EffectMakeData::getInstance().initData();
    LabResearchData::getInstance().initData();
    MonsterReformData::getInstance().initMonsterRefData();
    MonsterCreateData::getInstance().initMonsterData();
    GeneData::getInstance().initGeneConfigData();
}

/// The tables of the game that could not be read, by name. The player's own files, straight in the writable folder,
/// are left out: the next save mends them.
std::string damagedTables() {
    std::vector<std::string> names;
    for (const std::string& path : files::damagedDocuments()) {
        const auto slash = path.rfind('/');
        // The comparison includes the closing slash, so only files directly in the folder match:
        // its "a.plist" is skipped, its "ui/b.plist" is named.
        if (slash != std::string::npos && path.substr(0, slash + 1) == files::writablePath()) continue;
        names.push_back(path.substr(slash + 1));
    }
    if (names.size() <= kTablesNamed) return fmt::format("{}", fmt::join(names, ", "));
    // With five names a to e this gives "a, b, c +2".
    return fmt::format("{} +{}", fmt::join(names.begin(), names.begin() + kTablesNamed, ", "),
                       names.size() - kTablesNamed);
}

/// Told even when the text table is among them.
void tellOfDamage(const std::string& tables) {
    std::string text = tr("L_wjsh", {{"name", tables}});
    if (text.empty()) text = fill("Some of the game’s files are damaged: [name].", {{"name", tables}});
    present(AlertBox::create(tr("M_ts"), std::move(text)), z::kAlert).setName("damagedTables");
}

/// A sheet's property list has the stem of its picture, be that "x.png" or "x.pvr.ccz".
std::string sheetListName(const std::string& picture) {
    // The smaller position wins: in "x.pvr.ccz" 1 against 5, in "x.png" 1 against npos. A name
    // without a dot is kept whole.
    return picture.substr(0, std::min(picture.rfind(".pvr.ccz"), picture.rfind('.'))) + ".plist";
}

}  // namespace

std::unique_ptr<Scene> LogoScene::createScene() {
    auto scene = std::make_unique<Scene>();
    scene->onBackKey([&countdowns = TimeController::getInstence()] { countdowns.onKeyReleased(); });
    scene->add(std::make_unique<LogoScene>());
    return scene;
}

// The callbacks use the bar, which is still null here; that holds because the download starts only
// after `initUI` has made it.
LogoScene::LogoScene()
    : download_({.started = [this](int total) { showDownloadResourceUI(total); },
                 .progressed = [this](int finished) { progressBar_->setShare(ui::shareOf(finished, total_)); },
                 .completed = [this] { downloadResourceComplete(); }}) {
    add(ui::picture("Default-568h@2x.png"), centered().named("splash"));
    after(kSplashSeconds, [this] { initUI(); });
}

void LogoScene::initUI() {
    removeChild("splash");
    MusicManagement::getInstance().playLoginBackgroundMucsic();
    addLoginBackground(*this);

    progressBar_ = &add(ui::fillBar("loadBarBg.png", "loadBarLine.png"));
    progressBar_->place(at(0.5f, 0).offset(0, 2 * progressBar_->height()).named("progressBar"));
    status_ = &progressBar_->add(ui::label({}, font(20).outlined()), at(0.5f, 0, Anchor::Top));
    speed_ = &progressBar_->add(ui::label("0Kb/s", font(20).outlined()), at(0.5f, 1, Anchor::Bottom));
    speed_->setVisible(false);

    VerfyVersion();
    MsgDispatch::getInstance().startDispatch();
}

void LogoScene::VerfyVersion() {
    status_->setText(tr("L_jcgx"));
    GeneralUpdate::getInstance().sendRequest(
        GeneralUpdate::request_getVerfyVersionData(), ServerInfo::get_verfy_version_url(),
        guard([this](const Json& reply) { onVerfyVersionCompleted(reply); }), GeneralUpdate::Waiting::Hidden);
}

void LogoScene::onVerfyVersionCompleted(const Json& reply) {
    // The reply's "result" has three outcomes: no string is a failed check, a string with text is
    // the address of a newer app, and an empty one lets the start go on.
    if (!reply["result"].isString()) {
        GeneralUpdate& channel = GeneralUpdate::getInstance();
        const auto retry = [&channel] { channel.reSendRequest(GeneralUpdate::Waiting::Hidden); };
        const std::string text = channel.lastReplyTooLong() ? tr("L_gxhfgc") : tr("L_hqgxsb");
        present(AlertBox::createWithNoClose(tr("M_ts"), text, retry, tr("L_chongshi")), z::kAlert);
        return;
    }
    if (const std::string newerApp = reply["result"].asString(); !newerApp.empty()) {
        const auto updateVersion = [newerApp] { PlatformOperation::openUrl(newerApp); };
        present(AlertBox::createWithNoClose(tr("M_ts"), tr("L_Bbd"), updateVersion, tr("L_gx")), z::kAlert);
        return;
    }
    ServerInfo::getInstance().init(reply);
    if (PlatformOperation::isWideFrame()) {
        downloadResourceComplete();
    } else {
        download_.tryDownloadResource();
    }
}

void LogoScene::showDownloadResourceUI(int total) {
    total_ = total;
    speed_->setVisible(true);
    every(
        kSpeedTickSeconds, [this] { updateDownSpeed(); }, kSpeedTimer);
}

void LogoScene::updateDownSpeed() {
    const std::int64_t bytes = download_.getDownFilesSize();
    // Only whole verified files count, so a large one shows as 0 until it is stored. Going from
    // 3,000,000 to 4,500,000 bytes in a tick gives 1,500,000 / 1000 / 3 = 500.
    speed_->setText(fmt::format("{}Kb/s", (bytes - std::exchange(bytesAtLastTick_, bytes)) / 1000 / kSpeedTickSeconds));
}

void LogoScene::downloadResourceComplete() {
    // Also reached when the timer never ran, on wide frames or with nothing to fetch.
    stopTimer(kSpeedTimer);
    speed_->setVisible(false);
    // What was downloaded comes before what the app came with.
    files::prependSearchPath(PlatformOperation::getUIPath());
    loadConfigTables();
    after(kStepPause, [this] { loadResource(); });
}

void LogoScene::loadResource() {
    // The pictures shown so far go with this screen, and a download may have replaced their files.
    pictures::forgetAll();
    status_->setText(tr("L_zyjzz"));
    progressBar_->setShare(0);
    const Json list = files::readPlist("config_loadfiles.plist");
    total_ = static_cast<int>(list.members().size());
    // Without entries no callback would ever come, and the screen would stay here.
    if (total_ == 0) return showLoginLayer();
    for (const Json::Member& entry : list.members()) {
        // Noted before the picture's load starts, so that the last callback finds every sheet in
        // the list.
        if (entry.value["existPlist"].asInt() == 1) sheets_.push_back(sheetListName(entry.key));
        // The result is ignored: a picture that failed counts as loaded, or the total would never
        // be reached.
        pictures::loadAsync(entry.key, guard([this](bool) { loadResourceCallBack(); }));
    }
}

void LogoScene::loadResourceCallBack() {
    progressBar_->setShare(ui::shareOf(++loaded_, total_));
    if (loaded_ < total_) return;
    for (const std::string& sheet : sheets_) pictures::loadSheet(sheet);
    after(kStepPause, [this] { showLoginLayer(); });
}

void LogoScene::showLoginLayer() {
    // The two labels are children of the bar and go with it, so `status_` and `speed_` must not be
    // used from here on.
    progressBar_->remove();
    add(LoginLayer::create(), atZ(1));
    // Asked only now, when the tables and the picture list have been read, so that their damage is
    // known.
    if (const std::string tables = damagedTables(); !tables.empty()) {
        tellOfDamage(tables);
        // A matching watermark would keep the damaged copy for good.
        DownloadList::forgetWatermark();
    }
    // The base's ground, while the player is busy logging in.
    pictures::loadAsync("ditu.jpg", {});
}

}  // namespace game
