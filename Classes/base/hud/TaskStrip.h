#pragma once

#include "shell/kit/Layer.h"
#include "tasks/rules/Tasks.h"

namespace game::hud {

/// The player's main task: a tap leads to it or, once it is complete, collects its reward. The strip lies to the left
/// of this node's position, and is absent while there is no task.
class TaskStrip final : public Layer {
public:
    /// Shows what the model knows, and asks the server for the progress.
    TaskStrip();

    /// See `hud::initMainTaskUI`.
    void initMainTaskUI(bool justCompleted = false, bool ofMainTask = true);

private:
    void show(const NormalTasksStruct& task, bool complete);
    void normalTasksSocketReuqestCompleted(const Reply& reply);
    void receiveItemCallback(const NormalTasksStruct& task);
    void receiveSocketRequestCompleted(const NormalTasksStruct& task, const Reply& reply);

    Live<TaskStrip> live_{this};
};

}  // namespace game::hud
