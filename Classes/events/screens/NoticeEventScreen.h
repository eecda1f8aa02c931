#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// An event with nothing to claim: its screen gives the period and an explanation.
class NoticeEventScreen : public EventScreen {
protected:
    NoticeEventScreen(ActivityId id, std::string_view explanationKey);
};

class ActFindBug final : public NoticeEventScreen {
public:
    ActFindBug() : NoticeEventScreen(ActivityId::BugReport, "L_hdjcxq") {}
};

class ActUpWhole final : public NoticeEventScreen {
public:
    ActUpWhole() : NoticeEventScreen(ActivityId::SpeedUp, "L_hdqjTips") {}
};

}  // namespace game
