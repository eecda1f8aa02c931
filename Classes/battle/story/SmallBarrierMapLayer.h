#pragma once

#include "battle/rules/Campaign.h"
#include "shell/kit/Bars.h"
#include "shell/kit/FullScreen.h"

namespace game {

class LevelGrid;

/// One chapter of the story: its levels, its star total, the player's energy and the three star boxes. A chapter that
/// the model lacks is fetched first; until it has come, the panel is bare. A box that the server did not name is left
/// out.
class SmallBarrierMapLayer final : public FullScreen {
public:
    static SmallBarrierMapLayer* getInstance() { return Live<SmallBarrierMapLayer>::get(); }

    SmallBarrierMapLayer(int chapter, std::string title);

    /// Shows what the model and the player's record hold now.
    void updateUI();

private:
    void onArrived() override;
    void serverBackData(const Reply& reply);

    void showData();
    void showEnergy();
    void addBox(int index, const MapAwardData& box, StarBoxState state);
    void receiveAwards(const MapAwardData& box, StarBoxState state);
    void readyToGight(int level);

    Live<SmallBarrierMapLayer> live_{this};
    int chapter_;
    std::string title_;
    Node* panel_;
    Sprite* energyBar_;
    Label* energy_;
    // These three come with the chapter's detail.
    Label* stars_ = nullptr;
    Node* boxes_ = nullptr;
    LevelGrid* grid_ = nullptr;
};

}  // namespace game
