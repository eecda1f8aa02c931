/*
 * Opens the defence army's hub on the wanted tab, starting from the stored defenders, or from an
 * empty army when none are stored, and extends how the hub closes.
 */
#include "world/army/DeployTroopsLayer.h"

#include "battle/Screens.h"
#include "shell/Locallanguage.h"
#include "world/HeroTroopsData.h"

namespace game {

void openTroopsHub(TroopsTab tab, int zOrder) {
    present<DeployTroopsLayer>(zOrder).jumpTo(tab);
}

DeployTroopsLayer::DeployTroopsLayer()
    : TroopsHub(tr("L_fsbd"), tr("L_szbd"), {.mode = ForceType::BaseDefence},
                HeroTroopsData::getInstance().defendMonsters().value_or(Army())) {}

void DeployTroopsLayer::close() {
    if (hasShownCureTab()) closeLevelMap();
    TroopsHub::close();
}

}  // namespace game
