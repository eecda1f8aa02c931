/*
 * Draws the dungeon tab and sends the two requests that change progress from it, the paid reset
 * and the sweep. The constructor fetches the progress if no stages are loaded, and the list and
 * buttons are built only once it is there. From then on `GeneCopyData` holds the state, and its
 * `GeneCopyChanged` message rebuilds the rows. The sweep's reply comes back to the screen, while
 * the reset's reply goes to a free function that works from a queue of waiting requests and needs
 * no open screen.
 */
#include "commander/genes/GeneCopyLayer.h"

#include "base/Asked.h"
#include "base/Gems.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "battle/Screens.h"
#include "commander/Screens.h"
#include "commander/genes/GeneCopyData.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr std::string_view kRowPicture = "secLVtextBg01.png";
constexpr int kStagesShown = 11;

/// Empty for a stage without a picture.
std::string_view getGeneCopyIcon(int stage) {
    constexpr std::array<std::string_view, kStagesShown> kIcons{
        "army2-2.png", "army3-2.png", "army4-2.png", "army4-2.png", "army2-2.png", "army1-2.png",
        "army1-3.png", "army2-3.png", "army3-3.png", "army2-4.png", "army4-4.png"};
    // Stage ids start at 1: stage 1 reads index 0, stage 11 reads index 10, and stage 12 gets the
    // empty name.
    return stage >= 1 && stage <= kStagesShown ? kIcons[stage - 1] : "";
}

int resetsLeft() {
    const int allowed =
        GameConfigData::getInstance().getFixedLevelVipData(Hero::getInstance().getVipLevel()).resetGeneCopy;
    // Never below zero, even if more resets were used than the VIP level allows: 2 allowed and 3
    // used gives 0.
    return std::max(saturatingSubtract(allowed, GeneCopyData::getInstance().resetTimes), 0);
}

void atkItemCallback(const GeneCopyStruct& stage) {
    // Energy matters only for the first attack; once that flag is cleared the preparation opens at
    // any power.
    if (stage.isFirstAtk && Hero::getInstance().getPower() < kGeneCopyEnergy) {
        alert(tr("L_tlbz"));
    } else {
        openGeneCopyPreparation(stage.id);
    }
}

/// Resets asked for and not yet answered; each holds nothing more.
Asked<bool>& askedResets() {
    // Lives outside the screen, so a waiting request outlasts the tab that sent it.
    static Asked<bool> resets;
    return resets;
}

}  // namespace

GeneCopyLayer::GeneCopyLayer(Size size)
    : Layer(size), bar_(&add(ui::picture("secLVbotBg.png"), inside(Anchor::Bottom, {0, 10}))) {
    // An empty list means that nothing is loaded yet; until the reply only the bar's picture is
    // there, and `list_`, `reset_` and `sweep_` stay null.
    if (GeneCopyData::getInstance().copyVec().empty()) {
        request(GameOperateType::GeneCopyProgress, &GeneCopyLayer::copyDataSocketRequestCompleted);
    } else {
        initLayerUI();
    }
}

void GeneCopyLayer::copyDataSocketRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // Must precede `initLayerUI`, which draws the stages and the resets left from this data.
    GeneCopyData::getInstance().initCopyData(reply["progress"]);
    GeneCopyData::getInstance().resetTimes = reply["resetTimes"].asInt();
    initLayerUI();
}

void GeneCopyLayer::initLayerUI() {
    reset_ = &bar_->add(ui::button("secLVbotBn2.png", [this] { copyResetItemCallback(); }),
                        at(0.48f, 0.5f, Anchor::Right).named("reset"));
    bar_->add(ui::label(tr("L_gkcz"), font(18).colored(color::kSteel).fitted(165)), leftOf(*reset_, 10));
    sweep_ = &bar_->add(ui::button("secLVbotBn1.png", tr("L_sd"), [this] { sweepItemCallback(); }),
                        at(0.52f, 0.5f, Anchor::Left).named("sweep"));
    const auto explain = [] { present(DetailedMsgLayer::create(tr("L_bjxms", {{"wrap", "\n\n"}})), z::kAlert); };
    bar_->add(ui::button("secLVinfo.png", explain), at(0.97f, 0.5f, Anchor::Right).named("help"));
    showResetsLeft();

    // The list takes the height left above the bar, so the bar must be in place first.
    const Size view{GeneralMethod::getSizeFromImage(kRowPicture).width, height() - bar_->box().top() - 18};
    list_ = &add(ui::list(view, 10), above(*bar_, 2));
    initScrollViewCell();
    listen({DispatchMsgType::GeneCopyChanged}, [this] { initScrollViewCell(); });
}

void GeneCopyLayer::initScrollViewCell() {
    GeneCopyData& dungeon = GeneCopyData::getInstance();
    list_->clear();
    for (const GeneCopyStruct& stage : dungeon.copyVec()) {
        if (list_->rowCount() < kStagesShown) list_->append(createGeneCopySpr(stage));
    }
    sweep_->setEnabled(dungeon.getCanAtkCopy() > 0);
}

NodePtr GeneCopyLayer::createGeneCopySpr(const GeneCopyStruct& stage) {
    const bool locked = Hero::getInstance().getHeroLevel() < geneCopyUnlockLevel(stage.id);
    auto row = ui::picture(kRowPicture);
    row->setName(fmt::format("stage{}", stage.id));
    auto& icon = row->add(ui::icon(getGeneCopyIcon(stage.id)), at(0.065f, 0.5f).scaled(0.82f));
    if (locked) icon.add(ui::picture("secLVeq-lock.png"), centered());
    row->add(ui::label(stage.name, font(20).colored(locked ? color::kSteel : color::kGold).shadowed().fitted(300)),
             at(0.125f, 0.5f, Anchor::Left));

    auto& stars = row->add(ui::row(8), at(0.62f, 0.5f));
    for (int star = 1; star <= kGeneCopyFullStars; ++star) {
        auto& socket = stars.push(ui::picture("secLvMapStarOff.png"));
        if (star <= stage.star) socket.add(ui::picture("secLvMapStarOn.png"), centered());
    }

    auto& attack = row->add(ui::button("secLVrankAtkBn.png", [stage] { atkItemCallback(stage); }),
                            at(0.97f, 0.5f, Anchor::Right).named("attack"));
    attack.setEnabled(!locked && stage.canAtk);
    row->add(ui::button("msg.png", [stage] { present(DetailedMsgLayer::create(stage), z::kAlert); }),
             leftOf(attack, 18).named("info"));
    return row;
}

void GeneCopyLayer::showResetsLeft() {
    reset_->setCaption(captioned("L_sycs", resetsLeft()), font(20).outlined(2));
}

void GeneCopyLayer::copyResetItemCallback() {
    // The button starts out enabled even with no resets left, so the limit has to be checked on
    // the press.
    if (resetsLeft() == 0) {
        alert(tr("L_sdyw"));
        return;
    }
    confirm(tr("L_czgq"), [this] {
        // Gems are only checked here; they are charged when the reply is accepted.
        if (!GeneralMethod::checkGoldNumber(kGeneCopyResetGems)) return;
        // The reply goes to `receiveGeneCopyReset`; the callback only keeps the waiting view up until then.
        if (request(GameOperateType::ResetGeneCopy, {}, [](const Reply&) {})) askedResets().push(true);
    });
}

void receiveGeneCopyReset(const Reply& reply) {
    // `take` comes first, so a refusal also uses up its entry and the next reply meets the next
    // request; with no entry waiting, the reply is ignored and no gems are charged.
    if (!askedResets().take() || !accepted(reply, Success::Negative)) return;
    chargeGems(kGeneCopyResetGems, "重置基因关卡");
    // Counted before `showReset`, which reads it for the caption and to switch the button off
    // after the last reset.
    ++GeneCopyData::getInstance().resetTimes;
    GeneCopyData::getInstance().resetCopy();
    if (auto* screen = GeneCopyLayer::getInstance()) screen->showReset();
}

void forgetAskedResets() {
    askedResets().clear();
}

void GeneCopyLayer::showReset() {
    showResetsLeft();
    reset_->setEnabled(resetsLeft() > 0);
}

void GeneCopyLayer::sweepItemCallback() {
    const Hero& hero = Hero::getInstance();
    if (hero.getVipLevel() < kGeneCopySweepVip) {
        alert(tr("L_wfsy"));
    } else if (hero.getPower() < GeneCopyData::getInstance().getSweepUsePower()) {
        alert(tr("L_wfsd"));
    } else {
        request(GameOperateType::WipeOutGeneCopy, &GeneCopyLayer::sweepSocketRequestCompleted);
    }
}

void GeneCopyLayer::sweepSocketRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    GeneCopyData::getInstance().analysisSweepData(reply.json());
    toast(tr("L_sdwc"));
    sweep_->setEnabled(false);
    Hero& hero = Hero::getInstance();
    // The energy taken is what the reply says, not the estimate checked before sending; without
    // that member the hero's power is left alone.
    if (reply.has("spendPower")) hero.setPower(saturatingSubtract(hero.getPower(), reply["spendPower"].asInt()));
}

}  // namespace game
