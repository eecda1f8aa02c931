#pragma once

#include "base/rules/ResourceType.h"
#include "shell/kit/Layer.h"

namespace game {

/// The inside of a technology's row: what it does, and the next donation of each resource. It keeps itself up to date.
class UnionDonateLayer final : public Layer {
public:
    UnionDonateLayer(int techType, Size size);

private:
    void initDonateUi(float height);
    void updateUI();
    NodePtr createResDonateSpr(ResourceType resource, Size size);
    void donateItemCallback(ResourceType resource);

    int techType_;
    Node* rows_ = nullptr;
};

}  // namespace game
