#pragma once

#include <functional>

/// How the rest of the game reaches the HUD. Each function does nothing while there is no HUD. Whatever shows a
/// countdown follows it by itself, and needs no call.
namespace game::hud {

/// Puts the HUD over the maps.
void open();

/// Change the map, as the switch does but without its level check.
void jumpToPlayerMapFromWroldMapLayer();
void jumpToResourceLayer();
void jumpToWorldMapLayer();

/// Refreshes the count of gems, in an open warehouse screen too.
void updateGems();
/// Refreshes the name and the portrait.
void updateHeroNickName();
/// Shows the newest line of the world chat, with or without the unread dot.
void updateChatData(bool showDot);
/// Rebuilds the task strip. With `justCompleted` it offers the reward although the model does not say so yet, provided
/// that `ofMainTask` tells truly whether the strip's task is a main one.
void initMainTaskUI(bool justCompleted = false, bool ofMainTask = true);
/// Refreshes the glows of the event buttons.
void updateLeftEffect();
void setFirstPayIconVisible(bool visible);
void setUnionAwardVisible(bool visible);
/// Makes the campaign's button glow until it is tapped.
void showPveClickEffect();

}  // namespace game::hud

namespace game {

/// Offers the next seat of the build queue for gems and buys it, or says why there is none. `onBought` may be empty.
void offerBuildSeat(int zOrder, std::function<void()> onBought = {});

void openWarehouse();
/// Does nothing when it is not open.
void closeWarehouse();

}  // namespace game
