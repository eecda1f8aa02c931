#pragma once

#include "shell/kit/Buttons.h"
#include "shell/kit/Widgets.h"
#include "tasks/rules/Tasks.h"

namespace game {

/// A plan or daily task in a list: its icon, what it asks, how far it has come, and what the player can do about it.
class TaskRow final : public NineSlice {
public:
    static constexpr float kHeight = 64;
    static constexpr float kGap = 10;

    struct Content {
        std::string icon;
        /// Where not empty, the row is a taller card under this title.
        std::string title{};
        std::string description;
        std::string progress;
        std::function<void()> onDetail;
        std::function<void()> onJump;
        std::function<void()> onReceive;
    };

    TaskRow(Content content, DailyTaskStatus status);

    /// Offers the jump, offers the reward, or marks it as received.
    void setStatus(DailyTaskStatus status);

private:
    void addTexts();

    Content content_;
    Label* progress_ = nullptr;
};

}  // namespace game
