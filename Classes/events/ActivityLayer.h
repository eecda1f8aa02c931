#pragma once

#include "events/rules/Activity.h"
#include "shell/kit/SideScreen.h"

namespace engine {
class ListView;
}

namespace game {

/// The event centre: a row for each event, which glows while a reward is waiting and opens the event's screen. The
/// tabs of daily events and announcements have no content.
class ActivityLayer final : public SideScreen {
public:
    ActivityLayer();

private:
    void updateShowNormalAct();
    NodePtr createRow(const ActivitySruct& activity) const;

    ListView* events_ = nullptr;
};

}  // namespace game
