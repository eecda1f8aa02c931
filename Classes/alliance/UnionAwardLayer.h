#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// The one-time reward for belonging to an alliance. A player who has none is shown the benefits and the way to one.
/// Any reply to the claim closes the popup; the connection has credited the reward by then.
class UnionAwardLayer final : public Popup {
public:
    UnionAwardLayer();

private:
    Node& createReceiveUI(bool canReceive);
    Node& createDesUI(bool canReceive, const Node& receiveBox);
    NodePtr createDesSpr(std::string title, std::string text) const;
    void addWaysIn(const Node& benefits);

    void receiveItemCallback();
    void receiveSocketRequested(const Reply& reply);
    void jumpToUnionLayer(bool toCreate);
};

}  // namespace game
