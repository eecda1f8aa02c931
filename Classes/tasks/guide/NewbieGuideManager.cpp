/*
 * Turns the calls of the screens into overlays, checked against the stage that `Hero` holds.
 * `show` fills a fresh overlay from a step's plan, and finishing a stage moves `Hero` on before
 * the next step is shown.
 */
#include "tasks/guide/NewbieGuideManager.h"

#include "base/Hero.h"
#include "base/hud/AlwaysInWorldLayer.h"
#include "net/account/SetNameLayer.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"
#include "tasks/guide/GuideSteps.h"
#include "tasks/guide/NewbieGuideLayer.h"

namespace game::NewbieGuideManager {
namespace {

NewbieGuideStage currentStage() {
    return Hero::getInstance().getNewBieGuide();
}

NewbieGuideLayer& replaceOverlay() {
    removeCurrentNewGuide();
    return present<NewbieGuideLayer>(z::kGuide);
}

void show(const GuideStepPlan& plan) {
    NewbieGuideLayer& overlay = replaceOverlay();
    // Set before the return below, so that a pause moves on too. It calls `show` directly, with no
    // check of the stage.
    if (plan.then) overlay.after(plan.then->seconds, [next = plan.then->step] { show(planOf(next)); });
    if (plan.textKey.empty()) return overlay.setVisible(false);

    overlay.changeTogether([&] {
        overlay.setTipsContent(tr(plan.textKey));
        overlay.setTipsPosition(overlay.size().at(plan.tips));
        if (plan.hole) {
            const Rect hole = plan.hole();
            overlay.setCouldTouchSize(hole.size);
            overlay.setCouldTouchPositionAndArrowRotate(overlay.toLocal(hole.center()), plan.arrow);
            // Comes after the position, which shows the frame whatever the plan says.
            overlay.setCouldTouchVisiable(plan.framed);
        }
    });
    overlay.showWithFadeIn(plan.delay);
}

}  // namespace

void showNewGuideFirst_1(std::function<void()> onTap) {
    NewbieGuideLayer& overlay = replaceOverlay();
    overlay.showTipsWaitClick(tr("L_Drama_1"), std::move(onTap));
    overlay.showWithFadeIn(0.5f);
}

void showNewGuideFirst_2(std::function<void()> onTap) {
    replaceOverlay().showTipsWaitClick(tr("L_Drama_2"), std::move(onTap));
}

void showNewGuide(GuideStep step) {
    const GuideStepPlan& plan = planOf(step);
    if (plan.stage == currentStage()) show(plan);
}

void resumeNewGuide() {
    // Where the stage has no steps, an overlay already up stays.
    if (const auto steps = stepsOf(currentStage()); !steps.empty()) show(steps.front());
}

void finishStage(NewbieGuideStage stage) {
    // A second call for the same stage ends here, as the first has moved the player on.
    if (stage != currentStage()) return;
    if (stage == NewbieGuideStage::Last) return completeNewGuide();

    // Must precede `resumeNewGuide`, which reads the stage back.
    Hero::getInstance().setNewBieGuide(nextStage(stage));
    // Some stages end on a pause, which goes on to the next stage by itself.
    const auto steps = stepsOf(stage);
    // The pause belongs to the stage just left, so `showNewGuide` would refuse it.
    !steps.empty() && steps.back().then ? show(steps.back()) : resumeNewGuide();
}

void removeCurrentNewGuide() {
    if (auto* overlay = NewbieGuideLayer::getInstance()) overlay->remove();
}

void completeNewGuide() {
    PlatformOperation::setTouchMultipleEnable(true);
    removeCurrentNewGuide();
    Hero::getInstance().setNewBieGuide(NewbieGuideStage::Finished);
    if (auto* hud = AlwaysInWorldLayer::getInstance()) hud->setBottomMenuScrollable(true);
    // The name is not asked for twice if its layer is already up.
    if (!Live<SetNameLayer>::get()) present<SetNameLayer>(z::kScreen);
}

}  // namespace game::NewbieGuideManager
