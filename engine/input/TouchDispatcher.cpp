/*
 * Flattens the scene into a list when a finger lands, offers the touch along it, and from then on
 * tells only the claimants of its moves and its end. Receivers hold their node weakly and share
 * the listener, so a callback may remove either; whether the two still belong together is checked
 * before each call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

using Role = TouchListener::Role;

void moveTo(Touch& touch, Vec2 location) {
    touch.previous = std::exchange(touch.location, location);
    // Only ever grows, so a finger that wandered off and came back is still no tap.
    touch.strayed = std::max(touch.strayed, touch.distanceFromStart());
}

}  // namespace

bool TouchDispatcher::Receiver::isListening() const {
    // Compares pointers, so giving a node another listener also ends the old one's part in touches
    // under way.
    return node && node->listener_ == listener;
}

void TouchDispatcher::collectFrontToBack(Node& node, std::vector<Receiver>& receivers) {
    // Front to back means children from z-order 0 up, then the node itself, then the negative
    // ones. The split relies on `children_` being sorted by z-order.
    auto child = node.children_.rbegin();
    const auto end = node.children_.rend();
    // A child removed in this frame leaves a null until its end.
    for (; child != end && (!*child || (*child)->zOrder_ >= 0); ++child) {
        if (*child) collectFrontToBack(**child, receivers);
    }
    if (node.listener_) receivers.push_back({node, node.listener_});
    for (; child != end; ++child) {
        if (*child) collectFrontToBack(**child, receivers);
    }
    // Added after the whole subtree, so everything inside the modal node is asked before the wall
    // stops the touch.
    if (node.modal_ && node.isShown()) receivers.push_back({node, nullptr});
}

TouchDispatcher::Finger TouchDispatcher::offer(Touch touch, const std::vector<Receiver>& receivers) {
    std::vector<Receiver> claimants;
    const Node* swallowingControl = nullptr;
    for (const Receiver& receiver : receivers) {
        // A wall stands for this touch even if a listener in front of it has just closed its node.
        if (!receiver.listener) break;
        if (!receiver.isListening()) continue;
        const Node& node = *receiver.node;
        const Role role = receiver.listener->role;
        if (role == Role::Control && touch.wheel != 0) continue;
        if (swallowingControl && !(role == Role::Scroller && swallowingControl->isInside(node))) continue;

        const Claim claim = receiver.listener->began(touch);
        if (claim == Claim::Ignore) continue;
        claimants.push_back(receiver);
        if (role == Role::Control) touch.controlClaim = claim;
        if (claim == Claim::Share) continue;
        // A swallowing control does not end the search, since the scrollers around it are still to
        // be asked.
        if (role != Role::Control) break;
        swallowingControl = &node;
    }
    return {touch, std::move(claimants)};
}

void TouchDispatcher::deliver(Finger finger, Phase phase) {
    for (const Receiver& claimant : finger.claimants) {
        const auto& handler = (*claimant.listener).*phase;
        if (handler && claimant.isListening()) handler(finger.touch);
    }
}

void TouchDispatcher::begin(Node& scene, const Touch& touch) {
    cancel(touch.id);  // In case its end was lost.
    if (!multiTouch_ && !fingers_.empty()) return;

    std::vector<Receiver> receivers;
    collectFrontToBack(scene, receivers);
    // Must be stable to keep the scene order among equal priorities. A wall counts as 0, so
    // listeners below 0 come before it and those above 0 are cut off by it.
    std::stable_sort(receivers.begin(), receivers.end(), [](const Receiver& first, const Receiver& second) {
        return first.priority() < second.priority();
    });
    fingers_.insert_or_assign(touch.id, offer(touch, receivers));
}

void TouchDispatcher::move(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    moveTo(found->second.touch, location);
    deliver(found->second, &TouchListener::moved);
}

void TouchDispatcher::end(int id, Vec2 location) {
    // Taken out before delivery, so a handler that cancels the same id finds nothing and no
    // claimant hears two endings.
    auto entry = fingers_.extract(id);
    if (!entry) return;
    moveTo(entry.mapped().touch, location);
    deliver(std::move(entry.mapped()), &TouchListener::ended);
}

void TouchDispatcher::cancel(int id) {
    if (auto entry = fingers_.extract(id)) deliver(std::move(entry.mapped()), &TouchListener::cancelled);
}

// Looks up the first finger afresh each time, as a handler may itself remove fingers.
void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

}  // namespace engine
