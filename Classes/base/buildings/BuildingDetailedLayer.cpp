/*
 * Shows one building in a side screen with up to three tabs: upgrade, function and production
 * queue. A table keyed by building type supplies the picture, the sound and the tab captions.
 * `openBuilding` presents the screen; its constructor adds the tabs and passes the building to
 * `setBuildingUpgradeData`, which also serves later refreshes. The type and coordinate kept from
 * the start decide whether a refresh or a queue request concerns this screen.
 */
#include "base/buildings/BuildingDetailedLayer.h"

#include <algorithm>
#include <array>

#include "base/Screens.h"
#include "base/buildings/BuildingUpgradePane.h"
#include "base/buildings/CommandExplainLayer.h"
#include "production/Screens.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Countdowns.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

using enum BuildingType;

// The values are tab indexes and must follow the order of the `addPane` calls. A kind with a queue
// caption therefore needs a function caption too, or its queue would land on index 1.
enum Tab { kUpgradeTab, kFunctionTab, kQueueTab };

// The defaults serve every type without a row: a plain picture, no sound and the upgrade tab
// alone.
struct Kind {
    BuildingType type = None;
    std::string_view illustration = "bg1.png";
    std::string_view sound{};
    /// The captions of the further tabs; empty for a tab that the kind lacks.
    std::string_view functionKey{};
    std::string_view queueKey{};
    // Read only when the queue pane is built, so it has no effect without `queueKey`.
    ProductionQueueKind queue{};
};

// Fields are positional, and the array size must grow with the rows. Laboratory, for example,
// stops after its function caption, so it gets two tabs and no queue.
constexpr std::array<Kind, 11> kKinds{{
    {CommandCenter, "bg2.png", "controlCenter.wav", "M_sm"},
    {IronFactory, "bg4.png", "lronFactory.mp3"},
    {OilFactory, "bg4.png", "oilFactory.wav"},
    {CrystalFactory, "bg4.png", "crystalFactory.wav"},
    {Warehouse, "bg4.png", "warehouse.mp3"},
    {Laboratory, "bg3.png", "laboratory.wav", "J_yj"},
    {ModulationStation, "bg3.png", "modulationEff.wav", "M_zz", "L_tjz", ProductionQueueKind::Prop},
    {BiologicalFactory, "bg6.png", "biologicalFactory.wav", "M_zz", "L_scz", ProductionQueueKind::MonsterCreation},
    {BioengineeredPlant, "bg4.png", "biologicalAlteration.wav", "L_gz", "M_scz", ProductionQueueKind::MonsterReform},
    {VirusFactory, "bg4.png", "virusFactory.wav"},
    {SourceOfInfection, "bg5.png", "sourceofInfection.wav"},
}};

Kind kindOf(BuildingType type) {
    const auto* found = std::ranges::find(kKinds, type, &Kind::type);
    return found == kKinds.end() ? Kind() : *found;
}

}  // namespace

// The building must not be null, as the initializers read it. The panel owns the upgrade pane, and
// `upgrade_` only points to it.
BuildingDetailedLayer::BuildingDetailedLayer(const BuildingPtr& building, bool pointAtUpgrade)
    : SideScreen(kindOf(building->getBuildingType()).illustration, {}),
      type_(building->getBuildingType()),
      coordinate_(building->getCoordinate()),
      upgrade_(&panel().add(std::make_unique<BuildingUpgradePane>(panel().size(), [this] { close(); }))) {
    setName("buildingScreen");
    const Kind kind = kindOf(type_);
    // The lambda copies the row because the local one is gone when the delay ends.
    if (!kind.sound.empty()) after(0.23f, [kind] { MusicManagement::getInstance().playerSound(kind.sound); });

    tabs().addPane(tr("M_jz"), [this]() -> Node& { return *upgrade_; });
    if (!kind.functionKey.empty())
        tabs().addPane(tr(kind.functionKey), [this]() -> Node& { return addFunctionPane(); });
    if (!kind.queueKey.empty()) tabs().addPane(tr(kind.queueKey), [this]() -> Node& { return addQueuePane(); });
    tabs().select(kUpgradeTab);
    setBuildingUpgradeData(building, pointAtUpgrade);
}

void BuildingDetailedLayer::setBuildingUpgradeData(const BuildingPtr& building, bool pointAtUpgrade) {
    // A building of another type or place is ignored, so callers need not know which one is on
    // show.
    if (!shows(building->getBuildingType(), building->getCoordinate())) return;

    setTitle(tr("L_mcdj", {{"name", building->getBuildingName()}, {"level", building->getLevel()}}));
    // The first tab builds an empty site; once the building stands, it shows the building and its next level.
    tabs().tab(kUpgradeTab).setCaption(tr(building->getLevel() > 0 ? "J_jianzhu" : "M_jz"));
    // Both indexes are passed for every kind, even for Warehouse, which has only the upgrade tab.
    // At level 0 the further tabs are hidden, and they appear from level 1.
    for (const Tab tab : {kFunctionTab, kQueueTab}) tabs().setTabVisible(tab, building->getLevel() > 0);
    upgrade_->show(building, pointAtUpgrade);
    refreshProductionPanes();
}

// Called only for kinds with a function caption. Of those in the table, the command centre alone
// reaches the default case.
Node& BuildingDetailedLayer::addFunctionPane() {
    const Size size = panel().size();
    switch (type_) {
        case Laboratory: return panel().add(createResearchPane(size));
        case ModulationStation: return panel().add(createPropsPane(size));
        case BiologicalFactory: return panel().add(createBreedingPane(size, coordinate_));
        case BioengineeredPlant: return panel().add(createReformPane(size));
        default: return panel().add(std::make_unique<CommandExplainLayer>(size));
    }
}

Node& BuildingDetailedLayer::addQueuePane() {
    return panel().add(createQueuePane(panel().size(), kindOf(type_).queue, coordinate_));
}

void BuildingDetailedLayer::jumpToCreateDetailLayer() {
    jumpTo(kFunctionTab);
}

void BuildingDetailedLayer::jumpToCreatingLayer() {
    jumpTo(kQueueTab);
}

// Stays on the current tab if the target is absent or hidden. The count is tested first so that
// `tab` is never asked for a missing index: Laboratory has two tabs, so index 2 stops there.
void BuildingDetailedLayer::jumpTo(int tab) {
    if (tab < tabs().count() && tabs().tab(tab).isVisible()) tabs().select(tab);
}

// A second call while the screen is closing returns early, so the guide stage is not finished
// twice.
void BuildingDetailedLayer::close() {
    if (isClosing()) return;
    SideScreen::close();
    NewbieGuideManager::finishStage(NewbieGuideStage::Monster);
}

void showBuildingQueue(BuildingType type, int coordinate) {
    auto* screen = BuildingDetailedLayer::getInstance();
    if (screen && screen->shows(type, coordinate)) screen->jumpToCreatingLayer();
}

void openBuilding(const BuildingPtr& building, BuildingView view, int zOrder) {
    // This check must precede `present`, whose new screen dereferences the building.
    if (!building) return;
    auto& screen = present<BuildingDetailedLayer>(zOrder, building, view == BuildingView::PointAtUpgrade);
    // The constructor has already selected the upgrade tab, so an unbuilt building, or a kind
    // without a function, simply stays there.
    if (view == BuildingView::Function) screen.jumpToCreateDetailLayer();
}

}  // namespace game
