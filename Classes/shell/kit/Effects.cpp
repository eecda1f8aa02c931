/*
 * Builds the kit's recurring movements and ornaments. Some functions return an action for the
 * caller to run; others change the scene at once. The badge and the glow are found again by their
 * child names, "icon" and "effect", so repeated calls update or keep the one that is there, and
 * renaming either child would break that.
 */
#include "shell/kit/Effects.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Widgets.h"

namespace game {
namespace {

std::vector<std::string> frameNames(std::string_view prefix, int from, int to) {
    std::vector<std::string> names;
    const int step = to < from ? -1 : 1;
    // Stopping one step past `to` includes both ends: 1 to 3 gives 1, 2, 3, and 3 to 1 gives 3, 2,
    // 1.
    for (int n = from; n != to + step; n += step) names.push_back(fmt::format("{}{}.png", prefix, n));
    return names;
}

/// A captioned button, such as a tab, wears its badge small and centred on its right edge, so that the badge's inner
/// half stays within the margin that the caption keeps, however long the caption is, and the badge keeps below the
/// top edge of whatever lies over the button. A picture button wears it inside its top right corner.
Placement promptIconPlace(const Node& node) {
    constexpr float kCaptionedScale = 0.8f;
    constexpr float kCaptionedDrop = 7;
    constexpr float kCornerInset = 10;
    // The cast gives null for a node that is not one of the kit's buttons, which then gets the
    // corner place.
    const auto* button = dynamic_cast<const ui::Button*>(&node);
    if (button && button->caption()) return at(1, 1).offset(0, -kCaptionedDrop).scaled(kCaptionedScale).z(5);
    return at(1, 1).offset(-kCornerInset, -kCornerInset).z(5);
}

void setLookOf(Node* node, Look look) {
    if (node) node->setLook(look);
}

}  // namespace

void GeneralMethod::changeNodeGray(Node* node) {
    setLookOf(node, Look::Gray);
}

void GeneralMethod::changeNodeYellow(Node* node) {
    setLookOf(node, Look::Yellow);
}

void GeneralMethod::cancelNodeGray(Node* node) {
    setLookOf(node, Look::Plain);
}

Action GeneralMethod::createPopupAnimate(float scale, float t1, float t2) {
    // The end scale is fixed at 1, so a node laid out at another scale does not return to it.
    return {act::scaleTo(t1, scale), act::scaleTo(t2, 1)};
}

Action GeneralMethod::starBgAnimate(Node& node) {
    // Set outside the action, so the node is small even before the action runs. It then goes from
    // 0.8 to 1.2 and to 1 in 0.2 s.
    node.setScale(0.8f);
    return createPopupAnimate(1.2f, 0.1f, 0.1f);
}

Action GeneralMethod::opacityAnimate() {
    return {act::fadeOut(0.5f), act::fadeIn(0.5f)};
}

Action GeneralMethod::getItemAnimate(float dx) {
    constexpr float kSeconds = 0.4f;
    // The two moves cancel out, so the endless loop does not drift from its place.
    return act::forever({act::together({act::moveBy(kSeconds, {dx, 0}), act::fadeOut(kSeconds)}),
                         act::together({act::moveBy(kSeconds, {-dx, 0}), act::fadeIn(kSeconds)})});
}

Action GeneralMethod::createAnimate(std::string_view prefix, int from, int to, float delay) {
    return act::frames(frameNames(prefix, from, to), delay > 0 ? delay : 1.f / 12);
}

std::unique_ptr<Sprite> GeneralMethod::createSpriteAnimate(std::string_view prefix, int count, float delay,
                                                           bool pingPong) {
    std::vector<std::string> names = frameNames(prefix, 1, count);
    // The way back leaves out the last frame: a count of 4 gives 1 2 3 4 3 2 1. With a count of 1
    // it would run from 0 to 1 and ask for a frame 0.
    if (pingPong && count > 1) {
        const std::vector<std::string> back = frameNames(prefix, count - 1, 1);
        names.insert(names.end(), back.begin(), back.end());
    }
    auto sprite = ui::picture(names.front());
    // Worked out after the way back is added and before the names are moved away: those 7 frames
    // get 0.5 / 7, about 0.07 s each.
    const float each = delay > 0 ? delay : 0.5f / static_cast<float>(names.size());
    sprite->run(act::forever(act::frames(std::move(names), each)));
    return sprite;
}

std::unique_ptr<Sprite> GeneralMethod::addPromptIcon(int count) {
    auto badge = ui::picture("bnPointBg.png");
    // Long counts shrink to stay within 78% of the badge: one 40 points wide leaves them 31.2.
    const TextStyle style = font(26).fitted(0.78f * badge->width(), 0.78f * badge->height());
    badge->add(ui::label(std::to_string(count), style), centered().named("count_label"));
    badge->setName("icon");
    badge->setVisible(count > 0);
    return badge;
}

void GeneralMethod::updatePromptIcon(Node& node, int count) {
    Node* badge = node.child("icon");
    // The place is chosen only when the badge is made, so a button should have its caption by
    // then; one added later does not move the badge.
    if (!badge) badge = &node.add(addPromptIcon(count), promptIconPlace(node));
    badge->setVisible(count > 0);
    if (auto* label = badge->child<Label>("count_label")) label->setText(std::to_string(count));
}

void addMachineHand(Node& node) {
    constexpr float kGrip = 10;
    // The arms become siblings of the node, so it must already have its parent, position and
    // width. They are placed once and do not follow later moves.
    if (!node.parent()) return;
    // A panel 300 wide gives 140, so each arm reaches 10 points inside its edge.
    const float reach = node.width() / 2 - kGrip;
    for (const float side : {-1.f, 1.f}) {
        const Placement place = atPoint(node.position() + Vec2{side * reach, 0}, Anchor::Right).z(node.zOrder());
        node.parent()->add(ui::picture("jxshou.png"), place).setMirrored(side > 0);
    }
}

void setGlow(Node& node, bool glowing) {
    if (!glowing) {
        node.removeChild("effect");
    } else if (!node.child("effect")) {
        node.add(GeneralMethod::createSpriteAnimate("leftEffect", 12, 0.1f), centered().named("effect"));
    }
}

Action ShakeAngle(float seconds, float angle) {
    return act::custom(seconds, [angle](Node& node) {
        constexpr float kStep = 10;
        const auto swing = [&node, angle, current = angle, rising = false](float) mutable {
            if (current <= -angle) {
                rising = true;
            } else if (current >= angle) {
                rising = false;
            }
            // The step is taken per call, not by time, and the turn is noticed only once the limit
            // is reached or passed. An angle of 30 gives 20, 10, 0 and so on to -30, then back; 12
            // gives 2, -8, -18, -8, 2, 12.
            current += rising ? kStep : -kStep;
            node.setRotation(current);
        };
        // The swing sets absolute angles, so the node's own rotation is read here, before the
        // first step, to be put back.
        return act::Behaviour{swing, [&node, initial = node.rotation()] { node.setRotation(initial); }};
    });
}

Action Shake(float seconds, float strength) {
    return act::custom(seconds, [strength](Node& node) {
        const Vec2 home = node.position();
        const auto jitter = [&node, home, strength](float) {
            const auto signedUnit = [] { return 2 * Random::shared().unit() - 1; };
            // Measured from home rather than from the last position, so the jitters do not add up.
            // At a strength of 4, a draw of 0.75 moves that axis by 0.5 * 4 = 2 points.
            node.setPosition(home + Vec2{signedUnit(), signedUnit()} * strength);
        };
        return act::Behaviour{jitter, [&node, home] { node.setPosition(home); }};
    });
}

}  // namespace game
