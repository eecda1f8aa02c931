/*
 * Decides whether the player may leave the alliance, telling them at once when something stands in
 * the way.
 */
#include "alliance/members/Leaving.h"

#include <algorithm>

#include "alliance/UnionData.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "shell/kit/Dialogs.h"
#include "world/MissionData.h"

namespace game {

std::optional<std::string> questionBeforeLeaving() {
    const UnionData& model = UnionData::getInstance();
    if (model.getHeroUnionData().duty != UnionDuty::Leader) return tr("L_tcql");
    // A leader may go only as the last member, and gets a question of their own for it.
    if (model.members().size() <= 1) return tr("L_tcts");
    alert(tr("L_mzbntc"));
    return std::nullopt;
}

bool checkNoGarrisons() {
    const auto hasArrived = [](const UnionGarrisionStruct& guest) {
        return guest.state != UnionGarrisionStruct::OnTheWay;
    };
    // Garrisons still on the way don't count here; the alert tells hosting apart from the player's
    // own missions.
    const bool hosting = std::ranges::any_of(TimeController::getInstence().getUnionGarrisionVector(), hasArrived);
    if (!hosting && MissionData::getInstance().getDefendMissionNumber() < 1) return true;
    alert(tr(hosting ? "L-yzs" : "L_yzs2"));
    return false;
}

}  // namespace game
