/*
 * Shows one task as a tappable strip and rebuilds it whenever the task data changes. The
 * constructor draws what TasksData already holds, then asks for the progress and draws again from
 * the reply. A tap leads to the task or, when it is complete, claims the award; the claim's reply
 * updates TasksData and brings up the next strip. All paths end in initMainTaskUI, which chooses
 * the task.
 */
#include "base/hud/TaskStrip.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/TasksData.h"

namespace game::hud {
namespace {

constexpr Color kTaskColor{229, 255, 126};

}  // namespace

void initMainTaskUI(bool justCompleted, bool ofMainTask) {
    if (auto* strip = Live<TaskStrip>::get()) strip->initMainTaskUI(justCompleted, ofMainTask);
}

TaskStrip::TaskStrip() {
    initMainTaskUI();
    request(GameOperateType::PlanMissionProgress, &TaskStrip::normalTasksSocketReuqestCompleted);
}

void TaskStrip::normalTasksSocketReuqestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    TasksData::getInstance().initNormalTasksData(reply["progress"]);
    initMainTaskUI();
}

void TaskStrip::initMainTaskUI(bool justCompleted, bool ofMainTask) {
    // The strip is built anew each time, so the old button has to go first; with no task to show,
    // nothing replaces it.
    removeChildren();
    const TasksData& tasks = TasksData::getInstance();
    // A code of -1 means that there is no such task. The main task takes precedence, and an
    // ordinary one fills in only when it is absent.
    const bool hasMainTask = tasks.getNormalMainTaskData().code != -1;
    const NormalTasksStruct task = hasMainTask ? tasks.getNormalMainTaskData() : tasks.getNormalTaskData();
    // justCompleted counts only if it concerns the kind on show: news of an ordinary task does not
    // mark a main task as complete, though done == 1 still does.
    if (task.code != -1) show(task, task.done == 1 || (justCompleted && ofMainTask == hasMainTask));
}

void TaskStrip::show(const NormalTasksStruct& task, bool complete) {
    // The task is captured by value because the tap comes long after this call, when the caller's
    // local copy is gone.
    const auto onTap = [this, task, complete] {
        // It reaches into the guide's hole over the third plot.
        if (Hero::getInstance().isInGuide()) return;
        if (complete) return receiveItemCallback(task);
        gotoFulfilTaskLayer(task);
    };
    auto& strip = add(ui::button(complete ? "done_Task.png" : "js_Task.png", onTap),
                      atPoint(0, 0, Anchor::BottomRight).named("mainTask"));

    const auto config = GameConfigData::getInstance().getFixedPlanMissionData(task.typeA, task.typeB, task.code);
    // Han characters fill their em where Latin and Cyrillic letters do not, so they take a little more size to read
    // alike, as beside the chat line; more would make a Chinese strip shout.
    const TextStyle style = font(Locallanguage::share().isChinese() ? 18 : 16).colored(kTaskColor);
    strip.add(ui::label(TasksData::getNormalTaskDes(config), style.fitted(0.8f * strip.width())),
              at(0.17f, 0.5f, Anchor::Left).z(1));
    // The mark fades up to opacity 100 and back to 0, one breath a second.
    strip.add(ui::picture(complete ? "done_taskA.png" : "accepted_taskA.png"), inside(Anchor::Left).named("opacity"))
        .run(act::forever({act::fadeTo(0.5f, 100), act::fadeTo(0.5f, 0)}));
}

void TaskStrip::receiveItemCallback(const NormalTasksStruct& task) {
    // The task leaves the local list of done tasks before the request goes out, without waiting
    // for the reply.
    TasksData::getInstance().deleteDoneTaskData(task.typeA, task.typeB, task.code);
    request(SocketRequestType::ReceivePlanAward, {{"typeA", task.typeA}, {"typeB", task.typeB}, {"code", task.code}},
            [this, task](const Reply& reply) { receiveSocketRequestCompleted(task, reply); });
}

void TaskStrip::receiveSocketRequestCompleted(const NormalTasksStruct& task, const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    Hero::getInstance().addAward(reply["award"], tr("L_rwwc"), true);
    TasksData& tasks = TasksData::getInstance();
    // The count and the unlocked tasks are brought up to date before the rebuild, which reads its
    // next task from the same data.
    tasks.decreaseNotRecNormalTask(1);
    tasks.updateNormalTasksData(task.typeA, task.typeB, task.code, reply["unlock"]);
    initMainTaskUI();
}

}  // namespace game::hud
