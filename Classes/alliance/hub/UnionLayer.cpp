/*
 * Puts together the hub's tabs, which depend on whether the player has an alliance when it opens.
 * They are not changed afterwards: a change of alliance closes the hub, and the next opening
 * chooses again.
 */
#include "alliance/hub/UnionLayer.h"

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "alliance/hub/UnionCreateLayer.h"
#include "alliance/hub/UnionFunctionLayer.h"
#include "alliance/hub/UnionListLayer.h"
#include "alliance/members/UnionMsgLayer.h"
#include "shell/Locallanguage.h"

namespace game {

void openAllianceHub() {
    present<UnionLayer>(z::kScreen);
}

UnionLayer::UnionLayer() : SideScreen("bg2.png", tr("L_jt")) {
    setName("allianceHub");
    if (UnionData::getInstance().hasUnion()) {
        addPane<UnionMsgLayer>(tr("L_lmxx"));
        addPane<UnionFunctionLayer>(tr("L_lmgn"));
        addPane<UnionListLayer>(tr("L_lmlb"));
    } else {
        addPane<UnionListLayer>(tr("L_lmlb"));
        createTab_ = &addPane<UnionCreateLayer>(tr("L_cj"));
    }
    tabs().select(0);

    listen({DispatchMsgType::UnionChanged}, [this] { close(); });
}

void UnionLayer::jumpToCreateLayer() {
    // createTab_ is set only for a player without an alliance, and stays null otherwise.
    if (createTab_) createTab_->click();
}

}  // namespace game
