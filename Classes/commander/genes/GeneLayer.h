#pragma once

#include "commander/Screens.h"
#include "shell/kit/SideScreen.h"

namespace game {

/// The gene screen: the genes that each monster type wears, the gene dungeon and the warehouse, a tab each. The first
/// visit after a login fetches the inventory.
class GeneLayer final : public SideScreen {
public:
    explicit GeneLayer(GeneTab tab);

    static GeneLayer* getInstance() { return Live<GeneLayer>::get(); }

    void jumpToGeneCopyLayer();
    /// Counts the battle power up from `old` once the server's new figure is in, if that is higher.
    void showPowerRiseFrom(int old);

private:
    void onArrived() override;
    void getGeneDataRequestCompleted(const Reply& reply);
    void checkPowerRise();

    Live<GeneLayer> live_{this};
    /// 0 while no rise is awaited.
    int oldBattlePower_ = 0;
};

}  // namespace game
