/*
 * Shows the player's progress to the next VIP level, a button to the gem shop, and a list with one
 * foldable row for each level. The constructor builds these parts, then sets a short timer that
 * unfolds the row of the player's own level. Attaching the screen replaces the usual entrance with
 * a fade and a rise, and closing it cuts that rise short. The player's level is read from the
 * shared `Hero` wherever it is needed.
 */
#include "tasks/info/VipDetailLayer.h"

#include "base/Hero.h"
#include "base/rules/Progression.h"
#include "shell/GameConfigData.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"

namespace game {
namespace {

constexpr float kHeaderY = 543;
constexpr float kBarWidth = 400;
constexpr float kUnfoldDelay = 0.3f;
constexpr float kTextMargin = 14;
// Marks the rise, so that close() can stop it without touching the fade.
constexpr int kEntranceTag = 1;

std::string getVipFilaName(int level) {
    return fmt::format("cVIP-{}.png", level);
}

// Used both to measure a row's text and to show it, so the two agree on font and wrapping. Russian
// gets size 18 instead of 22.
std::unique_ptr<Label> privilegeLabel(int level, float width) {
    const float size = Locallanguage::share().localizedType == LanguageType::Russian ? 18 : 22;
    return ui::label(tr(GameConfigData::getInstance().getFixedLevelVipData(level).privilegeKey),
                     font(size).wrapped(width));
}

}  // namespace

void openVipPrivileges() {
    present<VipDetailLayer>(z::kHud);
}

// The timer's callback uses `listView_`, which initListView() sets.
VipDetailLayer::VipDetailLayer() : FramedScreen({.title = "", .picture = "secLv2UiBg.png"}) {
    addProgress();
    addRechargeButton();
    initListView();
    after(kUnfoldDelay, [this] { addExpandContentView(); });
}

void VipDetailLayer::onAttached() {
    FramedScreen::onAttached();
    // In place of the slide, it fades in while rising a little. It hides the map and the HUD from the start, so that
    // they do not show through while it is still faint.
    stopActions();
    setPosition(restingPosition() - Vec2{0, 0.3f * height()});
    setOpacity(0);
    setCoversSiblings(true);
    run(act::fadeIn(kSlideSeconds));
    run(act::moveTo(kSlideSeconds, restingPosition()), kEntranceTag);
}

// Without this, a screen closed during its entrance would still be pulled towards its resting
// place while it leaves.
void VipDetailLayer::close() {
    stopAction(kEntranceTag);
    FramedScreen::close();
}

void VipDetailLayer::addProgress() {
    const Hero& hero = Hero::getInstance();
    const bool atTop = hero.getVipLevel() >= kMaxVipLevel;
    const auto& badge =
        panel().add(ui::picture(getVipFilaName(hero.getVipLevel())), atPoint(22, kHeaderY, Anchor::Left));
    auto& bar = panel().add(ui::fillBar("secLVtimeBarBg.png", "secLVmisTimeBar.png", kBarWidth),
                            rightOf(badge, 10).offset(0, 10));
    // At the top level there is no next one to measure against, so the bar is simply full. Below
    // it, a player at level 3 reads what level 4 still takes.
    bar.setShare(atTop ? 1 : ui::shareOf(hero.getVipLevelUpgradeHaveExp(), hero.getVipLevelUpgradeTotalExp()));

    const std::string text =
        atTop ? tr("L_vipMax") : tr("L_vipUp", {{"gold", hero.getVipNeedExp()}, {"viplevel", hero.getVipLevel() + 1}});
    panel().add(ui::label(text, font(16).fitted(kBarWidth)), below(bar, 2, 0));
}

void VipDetailLayer::addRechargeButton() {
    const auto recharge = [this] {
        openGemsShop();
        close();
    };
    auto& button = panel().add(ui::button("secLVbotBn2.png", tr("M_cz_1"), recharge, font(26).outlined(2)),
                               at(0.76f, 0).offset(0, kHeaderY).scaled(0.78f));
    button.add(ui::picture("ANSG1_1.png"), centered()).run(act::forever(GeneralMethod::createAnimate("ANSG1_", 1, 13)));
}

void VipDetailLayer::initListView() {
    // The 12 taken off here comes back in the frame, leaving a border of 6 on each side. A panel
    // 600 high gives a view of 486 in a frame of 498.
    const Size view{GeneralMethod::getSizeFromImage("VIPtextBg.png").width, 0.83f * panel().height() - 12};
    auto& frame =
        panel().add(ui::frame("VIPBG.png", {view.width + 12, view.height + 12}), at(0.5f, 0.03f, Anchor::Bottom));
    listView_ = &frame.add(std::make_unique<ui::UnfoldingList>(view, 4, "VIPtextBg.png"), centered());
    // Levels start at 0 and go up without gaps, because addExpandContentView() uses a level as the
    // number of its row.
    for (int level = 0; level <= kMaxVipLevel; ++level) addLevel(level);
}

void VipDetailLayer::addLevel(int level) {
    const float textWidth = 0.9f * listView_->width();
    const auto makePanel = [level, textWidth](Size size) {
        NodePtr panel = ui::group(size);
        panel->add(privilegeLabel(level, textWidth), centered());
        return panel;
    };
    // A label is made only to learn its height: text 100 high needs a panel of 128 with both
    // margins.
    auto& row = listView_->addRow(makePanel, privilegeLabel(level, textWidth)->height() + 2 * kTextMargin);
    row.setName(fmt::format("vip{}", level));
    const Color color = level == Hero::getInstance().getVipLevel() ? color::kGold : color::kWhite;
    row.add(ui::label(fmt::format("VIP{}{}", level, tr("L_dxtq")), font(24).colored(color).outlined(2)), centered());
    for (const char* arrow : {"Expand", "Fold"}) row.child(arrow)->setScale(0.58f);
}

void VipDetailLayer::addExpandContentView() {
    const int level = Hero::getInstance().getVipLevel();
    // The player may have tapped a row before the timer ran. Toggling a row that is already open
    // would fold it.
    if (listView_->isBusy() || listView_->isUnfolded(level)) return;
    playButtonSound();
    listView_->toggle(level);
}

}  // namespace game
