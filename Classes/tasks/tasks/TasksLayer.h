#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/SideScreen.h"
#include "tasks/rules/Tasks.h"

namespace game {

class TaskRow;

/// The tasks screen: the main task over the other plan tasks and, on a second tab, the daily ones.
class TasksLayer final : public SideScreen {
public:
    static TasksLayer* getInstance() { return Live<TasksLayer>::get(); }

    TasksLayer();

    void close() override;
    void updateDailyItemMark(int count);

private:
    void onArrived() override { initNormalTasksData(); }
    void initNormalTasksData();
    void normalTasksSocketReuqestCompleted(const Reply& reply);

    void initNormalLayerUI();
    /// Returns the height that the main task takes.
    float initMainTaskUI();
    void addGroup(PlanTaskGroup group, std::string_view titleKey);
    std::unique_ptr<TaskRow> createNormalTaskSpr(const NormalTasksStruct& task, std::string title = {});
    void updateNormalItemMark(int count);

    void receiveItemCallback(const NormalTasksStruct& task);
    void receiveSocketRequestCompleted(const NormalTasksStruct& task, const Reply& reply);

    Live<TasksLayer> live_{this};
    Node* normalLayer_;
    ListView* scrollView_;
};

}  // namespace game
