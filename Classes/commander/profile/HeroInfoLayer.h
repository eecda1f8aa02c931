#pragma once

#include "shell/kit/Bars.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Widgets.h"

namespace game {

/// The commander screen's first tab: the player card, the medal rank, the command level and the prestige. Energy,
/// prestige, the command level and the name are kept up to date; the rest is as it was when the tab was built.
class HeroInfoLayer final : public Layer {
public:
    explicit HeroInfoLayer(Size size);

    static HeroInfoLayer* getInstance() { return Live<HeroInfoLayer>::get(); }

    /// `seconds` are left until the next point of energy.
    void updatePowerLabel(int seconds);
    void showNewName();
    /// The command level has changed; an upgrade's reply comes by `receiveCommandUpgraded`, open or not.
    void updateCommandUI();

private:
    void addPlayerCard();
    void addMedalPanel();
    void addCommandPanel();
    void addPrestigePanel();

    void updatePowerUI();
    void updatePrestigeUI();
    void showBattlePower(const std::string& power);

    void commandUpgradeItemCallback();
    void upgradeCommandConnectSocket();

    Live<HeroInfoLayer> live_{this};
    ui::Stack* nameLine_ = nullptr;
    Label* name_ = nullptr;
    ui::FillBar* energy_ = nullptr;
    ui::Stack* totals_ = nullptr;
    Label* battlePower_ = nullptr;
    Label* totalTroops_ = nullptr;
    Label* commandLevel_ = nullptr;
    Label* commandTroops_ = nullptr;
    ui::Button* commandUpgrade_ = nullptr;
    Label* prestigeLevel_ = nullptr;
    ui::FillBar* prestige_ = nullptr;
};

}  // namespace game
