#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Tabs.h"
#include "tasks/rules/Tasks.h"

namespace game {

class TaskRow;

/// The daily tab of the tasks screen: four categories, each with its tasks and the reward for completing them all.
class DailyTasksLayer final : public Layer {
public:
    explicit DailyTasksLayer(Size size);

    /// Fills the empty tab, first fetching the progress if that is not known yet. A refusal leaves it empty.
    void initTasksData();

private:
    void tasksSocketRequestCompleted(const Reply& reply);
    void initUI();

    void switchItemCallback(int type);
    /// The category's additional task.
    void initTasks(int type);
    void initScrollViewCell(int type);
    std::unique_ptr<TaskRow> createTaskSpr(const DailyTasksStruct& task);
    void updateBadges();

    void receiveItemCallback(int type, int code);
    void receiveSocketRequestCompleted(int type, int code, const Reply& reply);

    ui::Tabs* tabBar_;
    Node* bottomPanel_;
    ListView* scrollView_;
    bool isFilled_ = false;
};

}  // namespace game
