#include "base/buildings/BuildingDetailedLayer.h"

#include <algorithm>
#include <array>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/buildings/BuildingUpgradePane.h"
#include "base/buildings/CommandExplainLayer.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

using enum BuildingType;

enum Tab { kUpgradeTab, kFunctionTab, kQueueTab };

struct Kind {
    BuildingType type = None;
    std::string_view illustration = "bg1.png";
    std::string_view sound{};
    /// The captions of the further tabs; empty for a tab that the kind lacks.
    std::string_view functionKey{};
    std::string_view queueKey{};
};

constexpr std::array<Kind, 11> kKinds{{
    {CommandCenter, "bg2.png", "controlCenter.wav", "M_sm"},
    {IronFactory, "bg4.png", "lronFactory.mp3"},
    {OilFactory, "bg4.png", "oilFactory.wav"},
    {CrystalFactory, "bg4.png", "crystalFactory.wav"},
    {Warehouse, "bg4.png", "warehouse.mp3"},
    {Laboratory, "bg3.png", "laboratory.wav", "J_yj"},
    {ModulationStation, "bg3.png", "modulationEff.wav", "M_zz", "L_tjz"},
    {BiologicalFactory, "bg6.png", "biologicalFactory.wav", "M_zz", "L_scz"},
    {BioengineeredPlant, "bg4.png", "biologicalAlteration.wav", "L_gz", "M_scz"},
    {VirusFactory, "bg4.png", "virusFactory.wav"},
    {SourceOfInfection, "bg5.png", "sourceofInfection.wav"},
}};

Kind kindOf(BuildingType type) {
    const auto* found = std::ranges::find(kKinds, type, &Kind::type);
    return found == kKinds.end() ? Kind() : *found;
}

}  // namespace

BuildingDetailedLayer::BuildingDetailedLayer(const BuildingPtr& building, bool pointAtUpgrade)
    : SideScreen(kindOf(building->getBuildingType()).illustration, {}),
      type_(building->getBuildingType()),
      coordinate_(building->getCoordinate()),
      upgrade_(&panel().add(std::make_unique<BuildingUpgradePane>(panel().size(), [this] { close(); }))) {
    setName("buildingScreen");
    const Kind kind = kindOf(type_);
    if (!kind.sound.empty()) after(0.23f, [kind] { MusicManagement::getInstance().playerSound(kind.sound); });

    tabs().addPane(tr("M_jz"), [this]() -> Node& { return *upgrade_; });
    if (!kind.functionKey.empty())
        tabs().addPane(tr(kind.functionKey), [this]() -> Node& { return addFunctionPane(); });
    if (!kind.queueKey.empty()) tabs().addPane(tr(kind.queueKey), [this]() -> Node& { return addQueuePane(); });
    tabs().select(kUpgradeTab);
    setBuildingUpgradeData(building, pointAtUpgrade);
}

void BuildingDetailedLayer::setBuildingUpgradeData(const BuildingPtr& building, bool pointAtUpgrade) {
    if (building->getBuildingType() != type_ || building->getCoordinate() != coordinate_) return;

    setTitle(fmt::format("{}(LV.{})", building->getBuildingName(), building->getLevel()));
    for (const Tab tab : {kFunctionTab, kQueueTab}) tabs().setTabVisible(tab, building->getLevel() > 0);
    upgrade_->show(building, pointAtUpgrade);
    if (refreshFunction_) refreshFunction_();
}

Node& BuildingDetailedLayer::addFunctionPane() {
    // TODO(production): LaboratoryDetailedLayer, EffectMakeLayer, MonsterCreateLayer(coordinate_) and
    // MonsterReformLayer by type_; all but the props set refreshFunction_
    return panel().add(std::make_unique<CommandExplainLayer>(panel().size()));
}

Node& BuildingDetailedLayer::addQueuePane() {
    // TODO(production): ObjectCreatingLayer for type_ and coordinate_
    return panel().add(ui::group());
}

void BuildingDetailedLayer::jumpToCreateDetailLayer() {
    jumpTo(kFunctionTab);
}

void BuildingDetailedLayer::jumpToCreatingLayer() {
    jumpTo(kQueueTab);
}

void BuildingDetailedLayer::jumpTo(int tab) {
    if (tab < tabs().count() && tabs().tab(tab).isVisible()) tabs().select(tab);
}

void BuildingDetailedLayer::close() {
    if (isClosing()) return;
    SideScreen::close();
    Hero& hero = Hero::getInstance();
    if (hero.getNewBieGuide() == NewbieGuideStage::Monster) {
        hero.setNewBieGuide(NewbieGuideStage::Pve);
        // TODO(guide): showNewGuidePve_1()
    }
}

void openBuilding(const BuildingPtr& building, BuildingView view, int zOrder) {
    if (!building) return;
    auto& screen = present<BuildingDetailedLayer>(zOrder, building, view == BuildingView::PointAtUpgrade);
    if (view == BuildingView::Function) screen.jumpToCreateDetailLayer();
    if (view == BuildingView::Queue) screen.jumpToCreatingLayer();
}

}  // namespace game
