#pragma once

#include <vector>

#include "shell/kit/FramedScreen.h"

namespace game {

struct PrestigeOffer;

/// Turns infect or gems into prestige, once a day. The reply is taken by `receivePrestigeExchanged`, open or not.
class HeroPrestigeLayer final : public FramedScreen {
public:
    static HeroPrestigeLayer* getInstance() { return Live<HeroPrestigeLayer>::get(); }

    HeroPrestigeLayer();

    /// Today's exchange is done.
    void closeOffers();

private:
    NodePtr createSpr(const PrestigeOffer& offer);

    void prestigeUpgradeItemCallback(const PrestigeOffer& offer);
    void upgradeDefineCallback(const PrestigeOffer& offer);

    Live<HeroPrestigeLayer> live_{this};
    std::vector<ui::Button*> buttons_;
};

}  // namespace game
