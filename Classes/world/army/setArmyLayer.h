#pragma once

#include <array>
#include <vector>

#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"
#include "world/army/ArmyOrder.h"

namespace game {

struct ArmyPurpose;
class setArmyShowInfo;

/// The pane on which the player fills an army's six slots and then saves it, marches it or leads it into a fight. What
/// differs between these is in `ArmyPurpose`. A march or a fight that the server accepts closes the screen around it.
///
/// Monsters in the slots are out of the pool and listed in `WarfareData::tempArmy`, so the screen around it must call
/// `WarfareData::reductionSetArmy` as it closes. Only the base's defence leaves its monsters in the pool.
class setArmyLayer final : public Layer {
public:
    /// The newest one that is open, or null.
    static setArmyLayer* share() { return Live<setArmyLayer>::get(); }

    setArmyLayer(Size size, const ArmyOrder& order, const Army& army = {});

    /// Replaces what a slot, 0 to 5, holds.
    void RefreshUI(int slot, const PlayerMonsterStruct& stack);
    /// Replaces the army by as much of a formation as the pool and the slots allow.
    void setMonster(ArmyForm formation);

private:
    void addSlots();
    void addButtons();
    Node& addArmySize();
    void addHint(const Node& armySize);
    void addMarchBoxes(const Node& armySize);
    void showMarchOption();
    void showLoad();

    bool takesFromPool() const { return order_.mode != ForceType::BaseDefence; }
    /// The stacks that are not placed yet.
    std::vector<PlayerMonsterStruct> available() const;
    void emptySlots();

    void slotTapped(int slot);
    void maxCombatValue();
    void FormationBtn();
    void CheckpointDataBtn();
    void askMarchOption();
    void fightingBtn();
    void vetAndSend();
    void socketRequestCompleted(const Reply& reply);

    Live<setArmyLayer> live_{this};
    ArmyOrder order_;
    const ArmyPurpose& purpose_;
    Army slots_;
    std::array<setArmyShowInfo*, kArmySlots> slotViews_{};
    ui::Button* marchOption_ = nullptr;
    Label* loadLabel_ = nullptr;
};

}  // namespace game
