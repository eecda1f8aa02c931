#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// The rewards for gems recharged: a page for today's two tiers, and one for the event's total.
class ActRechargeAwardLayer final : public EventScreen {
public:
    ActRechargeAwardLayer();

private:
    struct Page;

    Node& createPage(const Page& content);
    static NodePtr createSpr(RechargeTier tier, const std::string& caption, std::string threshold);
};

}  // namespace game
