#pragma once

#include "base/rules/ResourceType.h"
#include "shell/kit/Popup.h"

namespace game {

/// The next donation of one resource to a technology, paid in kind or in gems. It stays open, and moves on to the
/// following tier when the alliance reports the donation.
class UnionDonateDetailLayer final : public Popup {
public:
    UnionDonateDetailLayer(int techType, ResourceType resource);

private:
    void updateUI();
    NodePtr createOffer(int tier, bool withGems);

    void donateItemCallback(bool withGems);
    void donateSocketRequested(const Reply& reply);

    int techType_;
    ResourceType resource_;
    Node& content_;
};

}  // namespace game
