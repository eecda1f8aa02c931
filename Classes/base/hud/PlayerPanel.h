#pragma once

#include "shell/kit/Bars.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"

namespace game::hud {

/// Who the player is: portrait, name, level and energy. The battle-power button and the VIP button hang below its box.
class PlayerPanel final : public Layer {
public:
    PlayerPanel();

    void updateHeroNickName();

private:
    void initPLayerUI();
    void initAtkNumUI();
    void initVipUI();
    void addVIPLightAnima();

    void updatePlayerLevelUI();
    void updatePlayerPowerUI();
    void updateAtkNumberLabel();
    void updateVipUI();

    void battlePowerItemCallback();
    void getGeneDataRequestCompleted(const Reply& reply);

    Live<PlayerPanel> live_{this};
    Sprite* headSprite_;
    Label* nickNameLabel_;
    ui::FillBar* expBar_;
    Label* levelLabel_;
    ui::FillBar* energyBar_;
    ui::Button* battlePowerButton_;
    Label* battlePowerLabel_;
    ui::Button* vipButton_;
};

}  // namespace game::hud
