/*
 * Puts the three gene tabs side by side and joins them to the shared `GeneData` model. The
 * inventory is requested on arrival if the model lacks it; the reply fills the model first, and
 * then the tabs that exist draw from it. Apart from that, the screen remembers one battle power
 * figure, which both `showPowerRiseFrom` and the power message settle through `checkPowerRise`.
 */
#include "commander/genes/GeneLayer.h"

#include "base/Hero.h"
#include "base/power/BattlePowerChange.h"
#include "commander/genes/GeneCopyLayer.h"
#include "commander/genes/GeneData.h"
#include "commander/genes/GeneEquipLayer.h"
#include "commander/genes/GeneWarehouseLayer.h"
#include "shell/kit/Kit.h"

namespace game {

void openGenes(GeneTab tab) {
    present<GeneLayer>(z::kScreen, tab);
}

GeneLayer::GeneLayer(GeneTab tab) : SideScreen("bg6.png", tr("M_jy")) {
    addPane<GeneEquipLayer>(tr("M_jy"), [this](int tipCount) {
        GeneralMethod::updatePromptIcon(tabs().tab(static_cast<int>(GeneTab::Equip)), tipCount);
    });
    auto& dungeonTab = addPane<GeneCopyLayer>(tr("L_bjx"));
    addPane<GeneWarehouseLayer>(tr("J_ck"));

    if (Hero::getInstance().getGeneCopyAvailabel()) {
        dungeonTab.add(ui::picture("bnPointBg1.png"), inside(Anchor::TopRight, {8, 4}).named("tips"));
    }
    tabs().onSelect = [&dungeonTab](int index) {
        if (index != static_cast<int>(GeneTab::Dungeon)) return;
        dungeonTab.removeChild("tips");
        Hero::getInstance().setGeneCopyAvailabel(false);
    };
    // The equip tab is always built, since it keeps the badge.
    tabs().select(static_cast<int>(GeneTab::Equip));
    tabs().select(static_cast<int>(tab));
    listen({DispatchMsgType::BattlePowerChanged}, [this] { checkPowerRise(); });
}

void GeneLayer::onArrived() {
    if (GeneData::getInstance().needLoad()) {
        request(SocketRequestType::GetGeneSys, Json(), &GeneLayer::getGeneDataRequestCompleted);
    }
}

void GeneLayer::getGeneDataRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    GeneData::getInstance().initGeneSystem(reply.json());
    // A tab that has not been built has no instance, hence the null checks.
    if (auto* equipTab = GeneEquipLayer::getInstance()) equipTab->initEquipUI();
    if (auto* warehouse = GeneWarehouseLayer::getInstance()) warehouse->initScrollCell();
}

void GeneLayer::jumpToGeneCopyLayer() {
    tabs().select(static_cast<int>(GeneTab::Dungeon));
}

void GeneLayer::showPowerRiseFrom(int old) {
    oldBattlePower_ = old;
    // The new figure may already be in, and then no further message need come, so it is checked at
    // once. Otherwise the old figure waits for `BattlePowerChanged`.
    if (Hero::getInstance().getBattlePower() != old) checkPowerRise();
}

void GeneLayer::checkPowerRise() {
    // Taking the figure also clears it, so one wait gives at most one popup: from 1000 to 1200 it
    // counts up once, and the next message finds 0 and shows nothing.
    const int old = std::exchange(oldBattlePower_, 0);
    const int now = Hero::getInstance().getBattlePower();
    if (old != 0 && now > old) present<BattlePowerChange>(z::kPopup).showBattlePowerChange(old, now);
}

}  // namespace game
