#pragma once

#include "events/rules/Activity.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Widgets.h"
#include "shell/rules/AwardKey.h"

/// Showing, claiming and crediting the rewards of events.
namespace game {

/// What a refused claim tells the player.
enum class Refusals {
    Coded,      ///< The error code.
    Explained,  ///< That the time for claiming is over, if it is; else the error code.
    OnlyLate,   ///< That the time for claiming is over, if it is; else nothing.
};

/// The one way to claim. On success `markReceived` notes it in the model, the reply's award is credited and
/// `BadgesChanged` is posted, whether or not the screen is still open. A refusal changes nothing.
void claimReward(RequestType type, const Json& body, std::function<void(const Reply&)> markReceived,
                 Refusals refusals = Refusals::Explained);

/// Adds an award to the player's stock, and names it in a toast.
void creditAward(const Json& award);

/// Runs `refresh` now and, as long as the node lasts, whenever a reward's state may have changed.
void followRewards(Node& node, std::function<void()> refresh);
/// A button, named "claim", that follows the state of its reward by itself.
std::unique_ptr<ui::ClaimButton> rewardButton(std::function<RewardState()> state, std::function<void()> onClaim);

/// The icons of awards side by side, each explained at a tap.
std::unique_ptr<ui::Stack> awardRow(const AwardList& awards, float gap = 14);

}  // namespace game
