#pragma once

namespace game {

/// Closes the tasks screen, opens the place where a daily task is done and names the task there. A place that the
/// commander's level has not opened yet says so instead.
void gotoFulfilDailyTask(int type, int code);

}  // namespace game
