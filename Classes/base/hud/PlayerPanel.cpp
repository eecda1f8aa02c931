/*
 * Builds the player's box and the two buttons below it, then keeps them in step with Hero. Each
 * init method creates its nodes and stores pointers to those that change; the update methods read
 * Hero afresh and write into them. Messages trigger the updates for level, energy, battle power
 * and VIP, while the name and portrait are refreshed through the free function updateHeroNickName.
 * A tap on the battle power opens its guide, after loading the gene data if that is still needed.
 */
#include "base/hud/PlayerPanel.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/power/BattlePowerGuideLayer.h"
#include "base/rules/Progression.h"
#include "commander/Screens.h"
#include "commander/genes/GeneData.h"
#include "shell/Awards.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"

namespace game::hud {
namespace {

constexpr TextStyle kBarText = font(16).outlined(1).shadowed({2, 0});
constexpr Size kPortrait{86, 86};
/// Where the column beside the portrait starts, and the room for the captions before its bars.
constexpr float kColumnLeft = 104;
constexpr float kCaptionWidth = 50;
constexpr float kBarWidth = 128;

std::string vipPicture() {
    // A level outside the range for which pictures are named takes the nearest one: -1 gives
    // VIP0.png, and anything above kMaxVipLevel gives the picture of kMaxVipLevel.
    return fmt::format("VIP{}.png", std::clamp(Hero::getInstance().getVipLevel(), 0, kMaxVipLevel));
}

void playerItemCallback() {
    openCommander(CommanderTab::Info, z::kHud);
}

}  // namespace

void updateHeroNickName() {
    if (auto* panel = Live<PlayerPanel>::get()) panel->updateHeroNickName();
}

PlayerPanel::PlayerPanel() : Layer(GeneralMethod::getSizeFromImage("userBg.png")) {
    // The order matters: initVipUI places its button to the right of battlePowerButton_, which
    // initAtkNumUI creates. The listeners follow once every pointer they write through is set.
    initPLayerUI();
    initAtkNumUI();
    initVipUI();

    listen({DispatchMsgType::LevelChanged}, [this] { updatePlayerLevelUI(); });
    listen({DispatchMsgType::PowerChanged}, [this] { updatePlayerPowerUI(); });
    listen({DispatchMsgType::BattlePowerChanged}, [this] { updateAtkNumberLabel(); });
    listen({DispatchMsgType::VipChanged}, [this] { updateVipUI(); });
}

void PlayerPanel::initPLayerUI() {
    auto& panel = add(ui::button("userBg.png", playerItemCallback), centered().named("commander"));
    // Starts without a picture; updateHeroNickName chooses it by the hero's sex.
    headSprite_ = &panel.add(ui::picture({}), at(0.17f, 0.09f, Anchor::Bottom));
    nickNameLabel_ =
        &panel.add(ui::label({}, font(18).colored(color::kGold).shadowed().fitted(kCaptionWidth + kBarWidth)),
                   atPoint(kColumnLeft, 82, Anchor::Left));

    // Both bars start at x = 104 + 50 = 154, which leaves the 50 units before them to the level
    // caption and the energy icon.
    const auto addBar = [&panel](std::string_view fill, float y, const char* name) {
        return &panel.add(ui::fillBar("userBarBg.png", fill, kBarWidth),
                          atPoint(kColumnLeft + kCaptionWidth, y, Anchor::Left).named(name));
    };
    expBar_ = addBar("userExpBar.png", 53, "experience");
    // Two units narrower than the caption room, so that a long level shrinks before it touches the
    // bar.
    levelLabel_ = &panel.add(ui::label({}, kBarText.fitted(kCaptionWidth - 2)), atPoint(kColumnLeft, 53, Anchor::Left));
    energyBar_ = addBar("userpowerBar.png", 26, "energy");
    panel.add(ui::picture("power.png"), leftOf(*energyBar_, 8));

    // These write through the pointers set above, so they have to come last.
    updateHeroNickName();
    updatePlayerLevelUI();
    updatePlayerPowerUI();
}

void PlayerPanel::initAtkNumUI() {
    battlePowerButton_ = &add(ui::button("userAtkBn.png", [this] { battlePowerItemCallback(); }),
                              atPoint(0, -2, Anchor::TopLeft).named("battlePower"));
    // The text is held to 58% of the button's width and centred at 62%, so it spans at most 33% to
    // 91% of the button.
    const TextStyle style = font(20).outlined(3).fitted(0.58f * battlePowerButton_->width());
    battlePowerLabel_ = &battlePowerButton_->add(ui::label({}, style), at(0.62f, 0.5f));
    updateAtkNumberLabel();
}

void PlayerPanel::initVipUI() {
    vipButton_ = &add(ui::button(vipPicture(), openVipPrivileges), rightOf(*battlePowerButton_, 3, 1).named("vip"));
    addVIPLightAnima();
}

void PlayerPanel::addVIPLightAnima() {
    // Hidden for 1.5 seconds, then shown for five frames of 0.12, or 0.6 seconds. The hide that
    // opens the next round ends the flash.
    vipButton_->add(ui::picture("vg1.png"), centered().z(1))
        .run(act::forever(
            {act::hide(), act::delay(1.5f), act::show(), GeneralMethod::createAnimate("vg", 1, 5, 0.12f)}));

    // One pulse lasts 0.9 seconds. As the round ends on a pulse and the next begins with one, two
    // pulses run back to back between the pauses of 0.3 seconds.
    const Action pulse{act::scaleTo(0.3f, 0.79f), act::scaleTo(0.3f, 1.1f), act::scaleTo(0.3f, 0.79f)};
    vipButton_->add(ui::picture("vipJ.png"), at(0.833f, 0.5f).z(2)).run(act::forever({pulse, act::delay(0.3f), pulse}));
}

void PlayerPanel::updateHeroNickName() {
    const Hero& hero = Hero::getInstance();
    nickNameLabel_->setText(hero.getHeroNickName());
    headSprite_->setPicture(GeneralMethod::getHeadPicFileName(hero.getSex()));
    // Has to follow setPicture, because the fit depends on the size of the new picture.
    headSprite_->shrinkToFit(kPortrait);
}

void PlayerPanel::updatePlayerLevelUI() {
    const Hero& hero = Hero::getInstance();
    const float share = ui::shareOf(hero.getLevelCurExp(), hero.getHeroLevelUpgradeTotalExp());
    levelLabel_->setText(fmt::format("LV.{}", hero.getHeroLevel()));
    expBar_->setShare(share);
    // The cast cuts off the fraction, so a share of 0.996 reads 99% and the text does not announce
    // a full level early.
    expBar_->setText(fmt::format("{}%", static_cast<int>(share * 100)), kBarText);
}

void PlayerPanel::updatePlayerPowerUI() {
    const int energy = Hero::getInstance().getPower();
    energyBar_->setShare(ui::shareOf(energy, kEnergyCeiling));
    // The text prints the energy as it is, without a cap, so a stock above the ceiling stays
    // readable as such.
    energyBar_->setText(fmt::format("{}/{}", energy, kEnergyCeiling), kBarText);
}

void PlayerPanel::updateAtkNumberLabel() {
    battlePowerLabel_->setText(GeneralMethod::changeFloatToString(Hero::getInstance().getBattlePower()));
}

void PlayerPanel::updateVipUI() {
    vipButton_->setFaces({.normal = vipPicture()});
}

void PlayerPanel::battlePowerItemCallback() {
    // The guide layer is presented only once the gene data is there: either at once or from the
    // reply handler below.
    if (GeneData::getInstance().needLoad()) {
        request(SocketRequestType::GetGeneSys, Json(), &PlayerPanel::getGeneDataRequestCompleted);
    } else {
        present<BattlePowerGuideLayer>(z::kScreen);
    }
}

void PlayerPanel::getGeneDataRequestCompleted(const Reply& reply) {
    // A reply that is not accepted ends here, before the gene data is touched and without opening
    // the guide.
    if (!accepted(reply)) return;
    GeneData::getInstance().initGeneSystem(reply.json());
    present<BattlePowerGuideLayer>(z::kScreen);
}

}  // namespace game::hud
