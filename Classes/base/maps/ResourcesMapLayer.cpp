/*
 * Builds the field of numbered plots round the main base and turns taps on it into actions. The
 * constructor reads the plots' places from a plist, adds a `Plot` to the ground for each usable
 * entry and keeps pointers to them in `plots_`, which the updates, the guide lookup and the hit
 * test all walk through. `targetAt` names the node under a point, and `onTapped` either opens that
 * plot or goes back to the base map.
 */
#include "base/maps/ResourcesMapLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/buildings/ResBuildingCreateLayer.h"
#include "base/maps/Plot.h"
#include "base/rules/Construction.h"
#include "engine/storage/Files.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Screen.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

/// The normal plots after this one lie in front, like the first.
constexpr int kLastRecedingPlot = 25;

/// The plots' boxes overlap, so a corner of the guide's hole would reach a neighbour of the plot that it means.
bool isTappable(const Plot& plot) {
    // In a factory stage of the guide one plot number is left open to taps: a `factoryIndex` of 0
    // leaves plot 1. In other stages being visible is enough.
    const NewbieGuideStage stage = Hero::getInstance().getNewBieGuide();
    return plot.isVisible() && (!isFactoryStage(stage) || plot.number() == factoryIndex(stage) + 1);
}

void returnToBase() {
    hud::jumpToPlayerMapFromWroldMapLayer();
    NewbieGuideManager::showNewGuide(GuideStep::Mission_2);
}

}  // namespace

ResourcesMapLayer::ResourcesMapLayer()
    : BaseMap("ziyuanditu.jpg", 1.2f, "L_jzzyjz"),
      mainBase_(&ground().add(ui::picture("zhujidi.png"), at(0.43f, 0.3444f, Anchor::BottomLeft).named("mainBase"))) {
    setName("resourceField");
    const Json file = files::readPlist("Resources_position.plist");
    addPlots(PlotKind::Normal, file["Datas"]["Normal"]);
    addPlots(PlotKind::Special, file["Datas"]["Special"]);
    // Has to follow both `addPlots` calls, since it refreshes what is in `plots_` by then.
    updatePlots();
    view().centerOn(mainBase_->box().at({0.5, 0.1}));
    addTips();
    NewbieGuideManager::showNewGuide(GuideStep::IronFac_2);
}

void ResourcesMapLayer::setResLayerVisible(bool visible) {
    // Without a map, a request to hide does nothing; it does not create one.
    if (ResourcesMapLayer* map = getInstance()) return map->setShown(visible);
    if (visible) present<ResourcesMapLayer>(z::kMap);
}

void ResourcesMapLayer::addPlots(PlotKind kind, const Json& positions) {
    for (const auto& [key, position] : positions.members()) {
        // An entry whose key is not a number from 1 to `kLastPlot` is skipped and gets no plot.
        const auto number = Json(key).asIntIn(1, kLastPlot);
        if (!number) continue;
        const bool inFront = kind == PlotKind::Normal && *number > kLastRecedingPlot;
        // Among the receding plots a higher number lies further back. With 30 entries plot 1 gets
        // order 30 and plot 25 gets 6, while plot 26 is at 30 again.
        const Placement placement = at(position["PosX"].asFloat(), position["PosY"].asFloat(), Anchor::BottomLeft)
                                        .z(positions.size() - (inFront ? 0 : *number - 1));
        plots_.push_back(&ground().add(
            std::make_unique<Plot>(kind, *number, [this](Node& badge) { registerBadge(badge); }), placement));
    }
}

void ResourcesMapLayer::updatePlots() {
    for (Plot* plot : plots_) plot->refresh();
}

void ResourcesMapLayer::updateProgressBar() {
    for (Plot* plot : plots_) plot->updateProgressBar();
}

Vec2 ResourcesMapLayer::getNewBieGuideMainPos() const {
    return mainBase_->worldBox().center();
}

std::optional<Vec2> ResourcesMapLayer::getNewbieGuideResPos(int plot) const {
    for (const Plot* candidate : plots_) {
        // The kind has to be compared too, because special plots are also numbered from 1.
        if (candidate->kind() == PlotKind::Normal && candidate->number() == plot) return candidate->worldBox().center();
    }
    return std::nullopt;
}

Node* ResourcesMapLayer::targetAt(Vec2 world) const {
    // Where boxes overlap, the plot added last wins. The main base is asked only when no plot
    // takes the point.
    for (auto plot = plots_.rbegin(); plot != plots_.rend(); ++plot) {
        if (isTappable(**plot) && (*plot)->hits(world)) return *plot;
    }
    return mainBase_->hits(world) ? mainBase_ : nullptr;
}

void ResourcesMapLayer::onTapped(Node& target) {
    playButtonSound();
    if (auto* plot = dynamic_cast<Plot*>(&target)) return openPlot(*plot);
    flash(*mainBase_, returnToBase);
}

void ResourcesMapLayer::openPlot(Plot& plot) {
    const BuildingPtr factory = plot.building();
    // Level 0 is a first construction that is still running, so there is nothing to open yet and
    // the tap ends here.
    const bool underConstruction = factory && factory->getLevel() == 0;
    if (underConstruction) return;

    flash(plot.face());
    if (factory) return openBuilding(factory);
    for (const GuideStep step : {GuideStep::IronFac_3, GuideStep::OilFac_2, GuideStep::CrystalFac_2}) {
        NewbieGuideManager::showNewGuide(step);
    }
    present<ResBuildingCreateLayer>(z::kBuilding, plot.kind(), plot.number());
}

}  // namespace game
