#pragma once

#include "events/rules/Activity.h"
#include "shell/kit/SideScreen.h"

namespace engine {
class TableView;
}

namespace game {

/// The event centre: a row for each event, which glows while a reward is waiting and opens the event's screen. The
/// tabs of daily events and announcements have no content. Only the rows in view exist.
class ActivityLayer final : public SideScreen {
public:
    ActivityLayer();

private:
    void updateShowNormalAct();
    NodePtr createRow(const ActivitySruct& activity) const;

    TableView* events_ = nullptr;
};

}  // namespace game
