/*
 * Wraps the army setup, the marches and the wounded in one tabbed screen and keeps the count
 * badges of the last two current. Each badge is worked out once while the screen is built and
 * again on its own change message. Closing hands back the temporary army before the slide starts.
 */
#include "world/army/TroopsHub.h"

#include "battle/WarfareData.h"
#include "production/MonsterCreateData.h"
#include "production/Screens.h"
#include "shell/kit/Kit.h"
#include "world/MissionData.h"
#include "world/army/setArmyLayer.h"
#include "world/marches/MissionLayer.h"

namespace game {

TroopsHub::TroopsHub(std::string title, std::string armyCaption, const ArmyOrder& order, const Army& army)
    : SideScreen("bg1.png", std::move(title)) {
    // The panes must be added in the order of `TroopsTab`, since `jumpTo` and the badge updates
    // use its values as tab indices.
    addPane<setArmyLayer>(std::move(armyCaption), order, army);
    addPane<MissionLayer>(tr("L_zxrw"));
    tabs().addPane(tr("L_zlbd"), [this]() -> Node& {
        // Set inside the builder, so the flag stays false until the tab bar asks for this pane.
        cureShown_ = true;
        return panel().add(createCurePane(panel().size()));
    });
    jumpTo(TroopsTab::Army);

    updateMissionPromptIcon();
    updateCurePromptIcon();
    listen({DispatchMsgType::MarchesChanged}, [this] { updateMissionPromptIcon(); });
    listen({DispatchMsgType::WoundedChanged}, [this] { updateCurePromptIcon(); });
}

// A second call during the slide skips the return and goes straight to the base class.
void TroopsHub::close() {
    // At once, not after the slide: by then the next army screen may have opened.
    if (!isClosing()) WarfareData::share().reductionSetArmy();
    SideScreen::close();
}

void TroopsHub::updateMissionPromptIcon() {
    const int marches = static_cast<int>(MissionData::getInstance().missions().size());
    GeneralMethod::updatePromptIcon(tabs().tab(static_cast<int>(TroopsTab::Marches)), marches);
}

void TroopsHub::updateCurePromptIcon() {
    const int wounded = MonsterCreateData::getInstance().getCureMonsterCount();
    GeneralMethod::updatePromptIcon(tabs().tab(static_cast<int>(TroopsTab::Cure)), wounded);
}

}  // namespace game
