#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tasks/guide/NewbieGuideLayer.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {

/// What one step of the newbie guide shows.
struct GuideStepPlan {
    struct Sequel {
        GuideStep step;
        float seconds;
    };

    GuideStep step;
    NewbieGuideStage stage;
    /// Empty for a pause in which nothing is shown and nothing can be touched.
    std::string_view textKey{};
    /// Where the player may touch, in world coordinates: empty if the screen that it lies on is missing. Null for a
    /// step that only speaks.
    Rect (*hole)() = nullptr;
    GuideArrow arrow = GuideArrow::Above;
    /// The middle of the text, as shares of the visible area.
    Vec2 tips = Anchor::Center;
    /// Seconds until it fades in, in which the screen under it arrives.
    float delay = 1;
    bool framed = true;
    /// The step that follows by itself.
    std::optional<Sequel> then{};
};

const GuideStepPlan& planOf(GuideStep step);
/// In order; none for the prologue, and none once the guide is over.
std::span<const GuideStepPlan> stepsOf(NewbieGuideStage stage);

}  // namespace game
