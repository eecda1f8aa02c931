#pragma once

#include <vector>

#include "shell/kit/FramedScreen.h"

namespace game {

struct PrestigeOffer;

/// Turns infect or gems into prestige, once a day.
class HeroPrestigeLayer final : public FramedScreen {
public:
    HeroPrestigeLayer();

private:
    NodePtr createSpr(const PrestigeOffer& offer);

    void prestigeUpgradeItemCallback(const PrestigeOffer& offer);
    void upgradeDefineCallback(const PrestigeOffer& offer);
    void upgradePrestRequestCompleted(const Reply& reply, const PrestigeOffer& offer);

    std::vector<ui::Button*> buttons_;
};

}  // namespace game
