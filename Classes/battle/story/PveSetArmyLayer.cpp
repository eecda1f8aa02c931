/*
 * Opens the army preparation screen for the two dungeons, each with an order that says which fight
 * is prepared; the troops screen underneath is given that order as it is.
 */
#include "battle/story/PveSetArmyLayer.h"

#include "battle/Screens.h"
#include "shell/Locallanguage.h"

namespace game {
namespace {

/// Over the alliance dungeon's section screen.
constexpr int kUnionCopyZ = 30;

}  // namespace

void openGeneCopyPreparation(int level) {
    present<PveSetArmyLayer>(z::kScreen, ArmyOrder{.mode = ForceType::GeneDungeon, .level = level});
}

void openUnionCopyPreparation(int chapter, int level, bool useGoodsA, bool useGoodsB) {
    present<PveSetArmyLayer>(kUnionCopyZ, ArmyOrder{ForceType::AllianceDungeon, chapter, level, useGoodsA, useGoodsB});
}

PveSetArmyLayer::PveSetArmyLayer(const ArmyOrder& order) : TroopsHub(tr("L_chuzhan"), tr("L_szbd"), order) {
    setName("preparation");
    // An order for the alliance dungeon does not outlast a change in the union: the screen closes
    // on that message.
    if (order.mode == ForceType::AllianceDungeon) listen({DispatchMsgType::UnionChanged}, [this] { close(); });
}

}  // namespace game
