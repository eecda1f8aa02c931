#pragma once

#include <functional>

#include "base/rules/NewbieGuideStage.h"

namespace game {

/// The steps of the newbie guide after its prologue, in the order a player meets them, each named after its stage.
// clang-format off
enum class GuideStep {
    LifePro_1, LifePro_2, LifePro_3,
    Monster_1, Monster_2, Monster_3, Monster_4,
    Pve_1, Pve_2, Pve_3, Pve_4, Pve_5, Pve_6,
    IronFac_1, IronFac_2, IronFac_3, IronFac_4,
    OilFac_1, OilFac_2, OilFac_3,
    CrystalFac_1, CrystalFac_2,
    Mission_1, Mission_2, Mission_3, Mission_4, Mission_5,
    Last_1, Last_2, Last_3, Last_4, Last_5, Last_6, Last_7, Last_8,
};
// clang-format on

/// Leads a new player through the game, one overlay at a time. The screens say when a step is due and when a stage is
/// done; the stage itself is kept by `Hero`. A screen need not ask for it first: a step or a stage that is not the
/// player's present one does nothing.
namespace NewbieGuideManager {

/// The prologue's two texts. Each waits for a tap anywhere, and `onTap` removes or replaces it.
void showNewGuideFirst_1(std::function<void()> onTap);
void showNewGuideFirst_2(std::function<void()> onTap);

void showNewGuide(GuideStep step);
/// Shows the first step of the player's stage, as after a login.
void resumeNewGuide();
/// Moves the player on to the stage after this one, and shows the step that leads into it.
void finishStage(NewbieGuideStage stage);

/// A step that was waiting to follow the one shown goes with it.
void removeCurrentNewGuide();
/// Ends the guide at whatever stage, and asks for the role's name.
void completeNewGuide();

}  // namespace NewbieGuideManager
}  // namespace game
