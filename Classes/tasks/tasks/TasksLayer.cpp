/*
 * Shows the plan tasks as a scrolling list of groups under an optional card for the main task, and
 * hosts the daily tab beside it. On arrival the screen requests the progress, stores the reply in
 * TasksData and builds the list from there. Receiving a reward takes the same path: the reply
 * first changes TasksData, then the whole list is built again. Rows therefore hold no state that
 * must outlive a rebuild.
 */
#include "tasks/tasks/TasksLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/TasksData.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "tasks/tasks/DailyTasksLayer.h"
#include "tasks/tasks/TaskRow.h"

namespace game {
namespace {

// The values are tab positions and must follow the order of the addPane calls in the constructor.
enum Tab { kNormalTab, kDailyTab };

constexpr float kMargin = 11;
constexpr float kGroupTitleHeight = 24;
constexpr float kGroupTitleGap = 2;

PlanMissionConfig configOf(const NormalTasksStruct& task) {
    return GameConfigData::getInstance().getFixedPlanMissionData(task.typeA, task.typeB, task.code);
}

bool isGuiding() {
    return Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Mission;
}

// A finished task gets a fixed text; its count is not looked up.
std::string progressText(const NormalTasksStruct& task, const PlanMissionConfig& config) {
    if (task.done != 0) return captioned("L_jd", tr("L_ywc"));
    return captioned(progressCaptionKey(task.typeA, task.typeB), TasksData::getNormalTaskProgress(config));
}

}  // namespace

void openTasks() {
    // At most one tasks screen is opened at a time.
    if (!TasksLayer::getInstance()) present<TasksLayer>(z::kHud);
}

TasksLayer::TasksLayer() : SideScreen("bg4.png", tr("L_rw")) {
    setName("tasksScreen");
    normalLayer_ = &panel().add(ui::group(panel().size()));
    const float rowWidth = GeneralMethod::getSizeFromImage("secLVtextBg01.png").width;
    scrollView_ = &normalLayer_->add(ui::list({rowWidth, panel().height() - 2 * kMargin}, TaskRow::kGap),
                                     inside(Anchor::Bottom, {0, kMargin}));
    // The list cannot be scrolled during the guide's mission stage, which keeps the rows in place
    // while the guide points at them.
    scrollView_->setTouchEnabled(!isGuiding());

    tabs().addPane(tr("L_rw"), [this]() -> Node& { return *normalLayer_; });
    auto& dailyLayer = panel().add(std::make_unique<DailyTasksLayer>(panel().size()));
    // Hidden by hand, because the plan tab is the one selected below.
    dailyLayer.setVisible(false);
    tabs().addPane(tr("L_rcrw"), [&dailyLayer]() -> Node& { return dailyLayer; });
    // The daily tab is filled when it is selected, not when the screen opens. The layer is owned
    // by the panel, so the captured reference lasts as long as the panel keeps it.
    tabs().onSelect = [&dailyLayer](int tab) {
        if (tab == kDailyTab) dailyLayer.initTasksData();
    };
    tabs().select(kNormalTab);
    updateDailyItemMark(TasksData::getInstance().getDailyTaskNotRecNum());
}

void TasksLayer::close() {
    // The calls after this one use no member of the screen.
    SideScreen::close();
    hud::updateLeftEffect();
    NewbieGuideManager::finishStage(NewbieGuideStage::Mission);
}

void TasksLayer::initNormalTasksData() {
    request(GameOperateType::PlanMissionProgress, &TasksLayer::normalTasksSocketReuqestCompleted);
}

void TasksLayer::normalTasksSocketReuqestCompleted(const Reply& reply) {
    // A refusal leaves the list as it was.
    if (!accepted(reply)) return;
    TasksData::getInstance().initNormalTasksData(reply["progress"]);
    initNormalLayerUI();
}

void TasksLayer::initNormalLayerUI() {
    scrollView_->clear();
    // The list is anchored at the bottom, so making it shorter frees room for the card at the top.
    // With a card of height 114 and a gap of 2, a panel of 500 leaves 500 - 22 - 116 = 362;
    // without a card it leaves 478. The size is set on each rebuild because the card can come or
    // go.
    scrollView_->setSize({scrollView_->width(), panel().height() - 2 * kMargin - initMainTaskUI()});
    addGroup(kPlayerTasks, "L_jsrw");
    addGroup(kBuildingTasks, "L_jcjs");
    addGroup(kOutputTasks, "L_zyrw");

    updateNormalItemMark(TasksData::getInstance().getFinishNormalTask());
    hud::initMainTaskUI();
}

float TasksLayer::initMainTaskUI() {
    // The old card goes first, so that a rebuild neither doubles it nor keeps one whose task is
    // gone.
    normalLayer_->removeChild("mainTaskCard");
    for (const NormalTasksStruct& task : TasksData::getInstance().getNormalTasks()) {
        // Only the first task marked as main gets the card. It is listed in its group as well,
        // since addGroup filters by typeA alone.
        if (!configOf(task).main) continue;
        const Placement top = inside(Anchor::Top, {0, kMargin}).named("mainTaskCard");
        return normalLayer_->add(createNormalTaskSpr(task, tr("L_zhuxrw")), top).height() + kGroupTitleGap;
    }
    return 0;
}

void TasksLayer::addGroup(PlanTaskGroup group, std::string_view titleKey) {
    auto title = ui::frame("questTextBg.png", {scrollView_->width(), kGroupTitleHeight});
    title->add(ui::label(tr(titleKey), font(18).colored(color::kCyan)), centered());
    auto rows = ui::column(kGroupTitleGap, 0.5f, std::move(title));

    // The rows are added first and laid out once: a list of thousands laid out at each row took minutes.
    bool any = false;
    const Size spacer{0, TaskRow::kGap - 2 * kGroupTitleGap - kGroupTitleGap};
    for (const NormalTasksStruct& task : TasksData::getInstance().getNormalTasks()) {
        if (task.typeA != group) continue;
        // std::exchange returns the old value, so the first row gets no spacer before it.
        if (std::exchange(any, true)) rows->add(ui::group(spacer));
        rows->add(createNormalTaskSpr(task)).setName(fmt::format("task_{}_{}_{}", task.typeA, task.typeB, task.code));
    }
    // A group without tasks is dropped here together with its title.
    if (!any) return;
    rows->layOut();
    scrollView_->append(std::move(rows));
}

std::unique_ptr<TaskRow> TasksLayer::createNormalTaskSpr(const NormalTasksStruct& task, std::string title) {
    // The handlers below capture the task by value, so they do not depend on the entry in
    // TasksData, which is deleted once the reward is received.
    const PlanMissionConfig config = configOf(task);
    TaskRow::Content content{
        .icon = TasksData::getNormalTaskIcon(config),
        .title = std::move(title),
        .description = TasksData::getNormalTaskDes(config),
        .progress = progressText(task, config),
        .onDetail = [task] { present(DetailedMsgLayer::create(task.typeA, task.typeB, task.code, false), z::kAlert); },
        .onJump = [task] { gotoFulfilTaskLayer(task); },
        .onReceive = [this, task] { receiveItemCallback(task); },
    };
    // A plan row is never created as Received: once its reward is taken, the list is rebuilt from
    // the remaining data.
    return std::make_unique<TaskRow>(std::move(content),
                                     task.done != 0 ? DailyTaskStatus::Complete : DailyTaskStatus::InProgress);
}

// Unlike the daily mark, this one also announces the change to the badges elsewhere.
void TasksLayer::updateNormalItemMark(int count) {
    GeneralMethod::updatePromptIcon(tabs().tab(kNormalTab), count);
    post(DispatchMsgType::BadgesChanged);
}

void TasksLayer::updateDailyItemMark(int count) {
    GeneralMethod::updatePromptIcon(tabs().tab(kDailyTab), count);
}

void TasksLayer::receiveItemCallback(const NormalTasksStruct& task) {
    request(SocketRequestType::ReceivePlanAward, {{"typeA", task.typeA}, {"typeB", task.typeB}, {"code", task.code}},
            [this, task](const Reply& reply) { receiveSocketRequestCompleted(task, reply); });
}

void TasksLayer::receiveSocketRequestCompleted(const NormalTasksStruct& task, const Reply& reply) {
    if (!accepted(reply)) return;
    TasksData& tasks = TasksData::getInstance();
    // All changes to TasksData come before the rebuild, which reads both the tasks and the count
    // for the tab's mark from it. A refused request has returned by now and changes nothing.
    tasks.decreaseNotRecNormalTask(1);
    tasks.deleteDoneTaskData(task.typeA, task.typeB, task.code);
    Hero::getInstance().addAward(reply["award"], tr("L_rwwc"), true);
    tasks.updateNormalTasksData(task.typeA, task.typeB, task.code, reply["unlock"]);
    initNormalLayerUI();
    // Runs after the rebuild, so that the guide meets the new rows. With 0 or 1 finished tasks
    // left it shows Mission_5, with 2 or more Mission_4.
    NewbieGuideManager::showNewGuide(tasks.getFinishNormalTask() < 2 ? GuideStep::Mission_5 : GuideStep::Mission_4);
}

}  // namespace game
