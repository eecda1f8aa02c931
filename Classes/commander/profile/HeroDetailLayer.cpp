#include "commander/profile/HeroDetailLayer.h"

#include "base/Screens.h"
#include "commander/profile/HeroInfoLayer.h"
#include "commander/skills/HeroSkillsLayer.h"
#include "shell/Locallanguage.h"

namespace game {

void openCommander(CommanderTab tab, int zOrder) {
    present<HeroDetailLayer>(zOrder, tab);
}

HeroDetailLayer::HeroDetailLayer(CommanderTab tab) : SideScreen("bg2.png", tr("W_wjxx")) {
    addPane<HeroInfoLayer>(tr("W_xxxx"));
    addPane<HeroSkillsLayer>(tr("W_jn"));
    tabs().addPane(tr("W_jianz"), [this]() -> Node& { return panel().add(makeBuildQueue(panel().size())); });
    tabs().select(static_cast<int>(tab));
    // TODO(guide): at stage Last, showNewGuideLast_4() from tabs().onSelect for the skills tab
}

void HeroDetailLayer::onEnter() {
    SideScreen::onEnter();
    // TODO(guide): showNewGuideLast_2() at stage Last
}

void HeroDetailLayer::close() {
    if (isClosing()) return;
    SideScreen::close();
    // TODO(guide): showNewGuideLast_6() at stage Last
}

}  // namespace game
