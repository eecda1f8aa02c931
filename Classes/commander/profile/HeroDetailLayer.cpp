/*
 * Puts the commander screen's tabs together and moves the newbie guide on as the player uses them.
 * The panes must be added in the order of `CommanderTab`, because its values serve directly as tab
 * indices.
 */
#include "commander/profile/HeroDetailLayer.h"

#include "base/Screens.h"
#include "commander/profile/HeroInfoLayer.h"
#include "commander/skills/HeroSkillsLayer.h"
#include "shell/Locallanguage.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {

void openCommander(CommanderTab tab, int zOrder) {
    present<HeroDetailLayer>(zOrder, tab);
}

HeroDetailLayer::HeroDetailLayer(CommanderTab tab) : SideScreen("bg2.png", tr("W_wjxx")) {
    addPane<HeroInfoLayer>(tr("W_xxxx"));
    addPane<HeroSkillsLayer>(tr("W_jn"));
    tabs().addPane(tr("W_jianz"), [this]() -> Node& { return panel().add(makeBuildQueue(panel().size())); });
    tabs().select(static_cast<int>(tab));
    // Set after the first `select`, so opening straight on the skills does not run it.
    tabs().onSelect = [](int index) {
        if (index == static_cast<int>(CommanderTab::Skills)) NewbieGuideManager::showNewGuide(GuideStep::Last_4);
    };
    NewbieGuideManager::showNewGuide(GuideStep::Last_2);
}

void HeroDetailLayer::close() {
    // A repeated close stops here and does not show the guide step again.
    if (isClosing()) return;
    SideScreen::close();
    NewbieGuideManager::showNewGuide(GuideStep::Last_6);
}

}  // namespace game
