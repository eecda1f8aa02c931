#pragma once

#include "engine/scene/Sprite.h"
#include "shell/Prelude.h"

/// Recurring looks, movements and ornaments.
namespace game {

namespace GeneralMethod {

/// The three looks do nothing for null.
void changeNodeGray(Node* node);
void changeNodeYellow(Node* node);
void cancelNodeGray(Node* node);

/// Overshoots to `scale` in `t1` seconds and settles at 1 in `t2`.
Action createPopupAnimate(float scale, float t1, float t2);
/// Shrinks the node now, and returns the action that pops it in.
Action starBgAnimate(Node& node);
/// One slow blink.
Action opacityAnimate();
/// The endless nudge of an arrow that turns pages: `dx` points aside while it fades out, and back while it fades in.
Action getItemAnimate(float dx);
/// One run of the pictures `prefix` + n + ".png", counting up or down. A delay of 0 means 1/12 s.
Action createAnimate(std::string_view prefix, int from, int to, float delay = 0);
/// A sprite that shows the frames 1 to `count` (and back, with `pingPong`) for ever. With a delay of 0 a round takes
/// half a second.
std::unique_ptr<Sprite> createSpriteAnimate(std::string_view prefix, int count, float delay, bool pingPong = false);

/// A red count badge named "icon", hidden at 0.
std::unique_ptr<Sprite> addPromptIcon(int count);
/// Shows `count` on the node's badge, first giving it one at its top right if it has none: on the right edge of a
/// captioned button, inside the corner of a picture button.
void updatePromptIcon(Node& node, int count);

}  // namespace GeneralMethod

/// Flanks a panel with the two mechanical arms that hold it. They are added to the panel's parent.
void addMachineHand(Node& node);

/// Gives a node the running glow that asks for a tap, a child named "effect", or takes it away.
void setGlow(Node& node, bool glowing);

/// Swings a node between `angle` and `-angle`, ten degrees a frame, and puts it back.
Action ShakeAngle(float seconds, float angle);
/// Jitters a node by up to `strength` points, and puts it back.
Action Shake(float seconds, float strength);

}  // namespace game
