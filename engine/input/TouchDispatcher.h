#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

/// Follows each finger from the listeners that claim it to its end. Listeners may change the scene in any way while
/// they run. Moves and ends of unknown fingers are ignored. For `Director` only.
class TouchDispatcher {
public:
    void begin(Node& scene, const Touch& touch);
    void move(int id, Vec2 location);
    void end(int id, Vec2 location);
    void cancel(int id);
    void cancelAll();
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }

private:
    /// A listener, or without one the wall behind a modal node.
    struct Receiver {
        Weak<Node> node;
        std::shared_ptr<const TouchListener> listener;

        int priority() const { return listener ? listener->priority : 0; }
        /// Still in the scene, and still the node's listener.
        bool isListening() const;
    };

    struct Finger {
        Touch touch;
        std::vector<Receiver> claimants;
    };

    using Phase = std::function<void(const Touch&)> TouchListener::*;

    static void collectFrontToBack(Node& node, std::vector<Receiver>& receivers);
    static Finger offer(Touch touch, const std::vector<Receiver>& receivers);
    /// Takes a copy, since a listener may cancel the touch.
    static void deliver(Finger finger, Phase phase);

    std::map<int, Finger> fingers_;
    bool multiTouch_ = true;
};

}  // namespace engine
