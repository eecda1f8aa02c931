/*
 * Shows the daily tasks by category, with the category's additional task in a panel below the
 * list, and lets the player collect rewards. Nothing is filled in until initTasksData() finds the
 * progress already loaded or receives it. From then on, a chosen tab redraws both the panel and
 * the list from `TasksData`. Collecting a reward sends a request, and its accepted reply updates
 * the model, the row, the panel and the badges.
 */
#include "tasks/tasks/DailyTasksLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "tasks/TasksData.h"
#include "tasks/tasks/TaskJumps.h"
#include "tasks/tasks/TaskRow.h"
#include "tasks/tasks/TasksLayer.h"

namespace game {
namespace {

struct Category {
    int type;
    std::string_view titleKey;
};

/// In the order of the tabs.
constexpr Category kCategories[] = {{1, "L_fz"}, {2, "L_zd"}, {4, "L_ulm"}, {3, "L_tq"}};

/// Breeding shows a monster and research the laboratory; the others have pictures of their own.
std::string iconOf(const DailyTasksStruct& task) {
    if (task.type == 1 && task.code == 1) return "army1-1.png";
    if (task.type == 1 && task.code == 3) return "icbuild6.png";
    return fmt::format("Task_{}_{}.png", task.type, task.code);
}

// Given to a row when it is made, and used again to find it when its reward has arrived.
std::string rowName(int type, int code) {
    return fmt::format("daily_{}_{}", type, code);
}

int rewardsWaiting(int type) {
    // Works on a copy, so adding the additional task does not alter the model. Two complete tasks
    // and a complete additional one give 3.
    auto tasks = TasksData::getInstance().getTaskStruct(type);
    tasks.push_back(TasksData::getInstance().getAdditionData(type));
    return static_cast<int>(std::ranges::count(tasks, DailyTaskStatus::Complete, &DailyTasksStruct::status));
}

void msgItemCallback(int type, int code) {
    present(DetailedMsgLayer::create(type, code, 0, true), z::kToast);
}

}  // namespace

DailyTasksLayer::DailyTasksLayer(Size size) : Layer(size) {
    tabBar_ = &ui::addTabBar(*this);
    tabBar_->setName("categories");
    for (const Category& category : kCategories) tabBar_->addTab(tr(category.titleKey));
    tabBar_->select(0);

    bottomPanel_ = &add(ui::picture("secLVbotBg.png"), inside(Anchor::Bottom, {0, 10}).named("additionalTask"));
    const float bottom = bottomPanel_->box().top() + 4;
    // The list fills the space between the bottom panel and the tab bar, with a gap of 4 at either
    // end.
    const Size view{GeneralMethod::getSizeFromImage("secLVtextBg01.png").width,
                    tabBar_->parent()->box().bottom() - 4 - bottom};
    scrollView_ = &add(ui::list(view, TaskRow::kGap), inside(Anchor::Bottom, {0, bottom}));
}

void DailyTasksLayer::initTasksData() {
    // Later calls do nothing once the screen is filled. After a refused request the flag is still
    // unset, so the next call asks again.
    if (isFilled_) return;
    if (TasksData::getInstance().getIsDailyTaskDown()) return initUI();
    request(GameOperateType::DailyMisProgress, &DailyTasksLayer::tasksSocketRequestCompleted);
}

void DailyTasksLayer::tasksSocketRequestCompleted(const Reply& reply) {
    if (accepted(reply)) initUI();
}

void DailyTasksLayer::initUI() {
    isFilled_ = true;
    // Set only now, so that a tab pressed before the data is there does not draw tasks. The tab's
    // place is not its type: the third tab, index 2, is type 4.
    tabBar_->onSelect = [this](int index) { switchItemCallback(kCategories[index].type); };
    // Called by hand for the current tab, which the player may have changed while waiting.
    tabBar_->onSelect(tabBar_->selected());
    updateBadges();
}

void DailyTasksLayer::switchItemCallback(int type) {
    initTasks(type);
    initScrollViewCell(type);
}

void DailyTasksLayer::initTasks(int type) {
    const DailyTasksStruct task = TasksData::getInstance().getAdditionData(type);
    Node& box = *bottomPanel_;
    // The panel is built anew each time, so nothing of the former category or status remains.
    box.removeChildren();
    box.add(ui::label(tr("L_hdjl"), font(18).colored(color::kGold).fitted(520)), atPoint(28, 60, Anchor::Left));
    box.add(ui::fillBar("secLVtimeBarBg.png", "secLVmisTimeBar.png", 520), atPoint(26, 28, Anchor::Left))
        .setProgress(task.progress, task.numberLimit);
    box.add(ui::button("secLVinfo.png", [type] { msgItemCallback(type, kAdditionalTaskCode); }),
            inside(Anchor::Right, {14, 0}).scaled(0.87f).named("detail"));

    const Placement action = at(0.833f, 0.5f).named("action");
    // A received reward shows a mark and a complete task a button. A task in progress leaves the
    // place empty.
    if (task.status == DailyTaskStatus::Received) box.add(ui::picture("oper-PickOn.png"), action);
    if (task.status == DailyTaskStatus::Complete) {
        box.add(
            ui::button("secLVsBn01.png", tr("L_lq"), [this, type] { receiveItemCallback(type, kAdditionalTaskCode); }),
            action.scaled(0.86f));
    }
}

void DailyTasksLayer::initScrollViewCell(int type) {
    scrollView_->clear();
    for (const DailyTasksStruct& task : TasksData::getInstance().getTaskStruct(type)) {
        scrollView_->append(createTaskSpr(task)).setName(rowName(type, task.code));
    }
    scrollView_->scrollToRow(0);
}

std::unique_ptr<TaskRow> DailyTasksLayer::createTaskSpr(const DailyTasksStruct& task) {
    // The buttons keep the type and the code by value, as they are pressed long after `task` has
    // gone out of reach.
    const int type = task.type;
    const int code = task.code;
    TaskRow::Content content{
        .icon = iconOf(task),
        .description = task.description,
        .progress = fmt::format("{} {}/{}", tr("L_jd"), task.progress, task.numberLimit),
        .onDetail = [type, code] { msgItemCallback(type, code); },
        .onJump = [type, code] { gotoFulfilDailyTask(type, code); },
        .onReceive = [this, type, code] { receiveItemCallback(type, code); },
    };
    return std::make_unique<TaskRow>(std::move(content), task.status);
}

void DailyTasksLayer::updateBadges() {
    for (int index = 0; const Category& category : kCategories) {
        GeneralMethod::updatePromptIcon(tabBar_->tab(index++), rewardsWaiting(category.type));
    }
    // Only a layer placed inside a `TasksLayer` has a mark to update there.
    if (auto* screen = ancestor<TasksLayer>())
        screen->updateDailyItemMark(TasksData::getInstance().getFinishDailyTask());
}

void DailyTasksLayer::receiveItemCallback(int type, int code) {
    request(SocketRequestType::ReceiveDailyAward, {{"type", type}, {"code", code}},
            [this, type, code](const Reply& reply) { receiveSocketRequestCompleted(type, code, reply); });
}

// Used for rows and for the additional task alike.
void DailyTasksLayer::receiveSocketRequestCompleted(int type, int code, const Reply& reply) {
    if (!accepted(reply)) return;
    TasksData::getInstance().decreaseNotRecDailyTask(1);
    // There may be no such row: the additional task has its place in the panel, and the player may
    // have changed the category before the reply came.
    if (auto* row = scrollView_->content().child<TaskRow>(rowName(type, code)))
        row->setStatus(DailyTaskStatus::Received);
    Hero::getInstance().addAward(reply["award"], tr("L_rwwc"), true);
    // Must come before the two calls below, which read the new status from the model.
    TasksData::getInstance().updateTaskStatus(type, code, 1);
    initTasks(type);
    updateBadges();
}

}  // namespace game
