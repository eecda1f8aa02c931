/*
 * Builds the arena hub on shared data. WarfareData is released before the panes are made and again
 * when the hub closes, so each opening starts from what the server tells anew.
 */
#include "battle/arena/PvPControlLyaer.h"

#include "battle/Screens.h"
#include "battle/WarfareData.h"
#include "battle/arena/RankLayer.h"
#include "battle/arena/ShowChallengeLayer.h"
#include "shell/kit/Kit.h"
#include "world/army/setArmyLayer.h"

namespace game {

void openArena() {
    present<PvPControlLyaer>(z::kScreen + 1);
}

PvPControlLyaer::PvPControlLyaer() : SideScreen("bg5.png", tr("P_jsyx")) {
    // A hub that went with a logout was never closed.
    WarfareData::share().releseData();

    addPane<ShowChallengeLayer>(tr("P_tz"));
    // This pane takes an order and the arena army besides its size, so a callback builds it.
    tabs().addPane(tr("L_szbd"), [this]() -> Node& {
        const ArmyOrder order{.mode = ForceType::ArenaDefence};
        return panel().add(std::make_unique<setArmyLayer>(panel().size(), order, WarfareData::share().pvpArmy()));
    });
    addPane<RankLayer>(tr("M_phb"));
    tabs().select(0);
}

void PvPControlLyaer::close() {
    WarfareData::share().reductionSetArmy();
    WarfareData::share().releseData();
    SideScreen::close();
}

}  // namespace game
