/*
 * Lays out the player's base on one large picture and turns taps on it into screens. The
 * constructor puts the sites of kSites, the scenery, the helipad and the troop camp on the ground,
 * which owns them, while the layer keeps plain pointers. The base class asks targetAt() what a
 * finger pressed and hands that node to onTapped(), which tells sites, helipad and troops apart.
 * Products and levels are read afresh at each update, and the free functions at the end pass a
 * call on to the live map, if there is one.
 */
#include "base/maps/PlayerMapLayer.h"

#include <array>
#include <optional>

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "base/maps/BuildingSite.h"
#include "base/maps/Scenery.h"
#include "base/maps/TroopCamp.h"
#include "base/rules/Construction.h"
#include "battle/Screens.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Screen.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "world/Screens.h"

namespace game {
namespace {

using enum BuildingType;

/// Where sites overlap, the earlier takes the tap. The plant's and the laboratory's badges hang to the side, where the
/// HUD leaves them free in the first view.
constexpr std::array<SitePlan, 11> kSites{{
    {"bioengineeredPlant", BioengineeredPlant, 0, "shenghuagaizaochang.png", {0.538, 0.5128}, 2, {0.16, 0.81}},
    {"modulationStation", ModulationStation, 0, "zengxiaotiaozhisuo.png", {0.486, 0.76}},
    {"warCenter", WarCenter, 0, "wenyidating.png", {0.257, 0.5628}, 6, {0.2, 0.9}},
    {"biologicalFactory1", BiologicalFactory, 0, "shengwushengchan.png", {0.7175, 0.4177}, 6, {0.66, 1.08}},
    {"biologicalFactory2", BiologicalFactory, 1, "shengwushengchan.png", {0.8085, 0.361}, 7, {0.66, 1.08}},
    {"laboratory", Laboratory, 0, "shiyanshi.png", {0.2346, 0.736}, 6, {0.88, 0.76}},
    {"sourceOfInfection", SourceOfInfection, 0, "ganranyuan.png", {0.1512, 0.669}, 6, {0.63, 0.7}},
    {"allianceFortress", AllianceFortress, 0, "lianmengyaosai.png", {0.0438, 0.589}, 6, {0.5, 1.1}},
    {"warehouse1", Warehouse, 0, "cangku.png", {0.614, 0.6886}},
    {"warehouse2", Warehouse, 1, "cangku.png", {0.705, 0.6426}},
    {"commandCenter", CommandCenter, 0, "zhihuizhongxin.png", {0.318, 0.6244}},
}};

/// The helipad is drawn on the ground, and the helicopter lands on its roof. A tap anywhere on its building, from the
/// tower beside it down to the foot of its walls, answers.
constexpr Vec2 kHelipad{0.42875, 0.6014};
constexpr Vec2 kHelipadSize{0.0925, 0.1072};

template <class Order>
NodePtr monsterIcon(const Order& order) {
    if (order.id == kNoCountdown) return nullptr;
    return GeneralMethod::getAwardWithIcon(fmt::format("Monster_{}_{}", order.monsterType, order.level));
}

/// Null while the building makes nothing.
NodePtr productIcon(BuildingType type, int coordinate) {
    const TimeController& timers = TimeController::getInstence();
    switch (type) {
        case Laboratory: {
            const int research = static_cast<int>(timers.getLabingData().researchType);
            if (research == kNoCountdown) return nullptr;
            return ui::icon(fmt::format("powUp{}.png", research));
        }
        case ModulationStation: {
            const EffectTimeStrcut order = timers.getEffData();
            if (order.id == kNoCountdown) return nullptr;
            return GeneralMethod::getAwardWithIcon(fmt::format("Goods_{}_{}", order.goodsType, order.goodsCode));
        }
        // Of the kinds that show a product, only this one has two sites, so only here does the
        // coordinate choose the order.
        case BiologicalFactory: return monsterIcon(timers.getMonsterCreatingData(coordinate));
        case BioengineeredPlant: return monsterIcon(timers.getReformMonsterData());
        default: return nullptr;
    }
}

void openBuildingOn(const BuildingSite& site) {
    BuildingPtr building = site.building();
    // An empty site opens too, with a new building made from the site's unlock level, or from 0 if
    // it has none.
    if (!building)
        building = Hero::createNewBuilding(site.type(), unlockLevel(site.type(), site.coordinate()).value_or(0));

    const NewbieGuideStage stage = Hero::getInstance().getNewBieGuide();
    // The guide's Monster stage opens the function view; at any other time, for an empty site too,
    // it is the upgrade view.
    openBuilding(building, stage == NewbieGuideStage::Monster ? BuildingView::Function : BuildingView::Upgrade);
    NewbieGuideManager::showNewGuide(GuideStep::LifePro_2);
}

}  // namespace

PlayerMapLayer::PlayerMapLayer() : BaseMap("ditu.jpg", 1.5f, "L_gljd") {
    setName("baseMap");
    const Size map = ground().size();
    for (const SitePlan& plan : kSites) {
        // The callback may run inside the site's constructor, before the site is on the ground;
        // that works because registerBadge() only notes the badge down.
        sites_.push_back(
            &ground().add(std::make_unique<BuildingSite>(plan, [this](Node& badge) { registerBadge(badge); }),
                          at(plan.position.x, plan.position.y, Anchor::BottomLeft).z(plan.zOrder)));
    }
    addScenery(ground());
    helipad_ = &ground().add(std::make_unique<Node>(Size{kHelipadSize.x * map.width, kHelipadSize.y * map.height}),
                             at(kHelipad.x, kHelipad.y, Anchor::BottomLeft).named("helipad"));
    camp_ = &ground().add(std::make_unique<TroopCamp>(Size{0.442f * map.width, 0.28f * map.height}),
                          at(0.35f, 0.1158f, Anchor::BottomLeft).z(7));
    // Registered as plates and not as badges, the troops' numbers stay in sight while the map is
    // dragged and give way only to the HUD.
    for (const TroopCamp::Troop& troop : camp_->troops()) registerPlate(*troop.picture->child("num_spr"));
    updateSites();
    // Sites take their level from building(), which is null for the fortress, so its level has to
    // come from the alliance.
    updateUnionLevel(UnionData::getInstance().getUnionBaseData());
    listen({DispatchMsgType::UnionChanged}, refreshAllianceFortress);

    // The guide begins at the biological factory.
    const bool atFactory = Hero::getInstance().getNewBieGuide() <= NewbieGuideStage::IronFac;
    // With a screen 1000 wide and a map 2400 wide, the guide's view starts at x = -1400, where
    // their right edges meet.
    view().setOffset(atFactory ? Vec2{width() - map.width, -0.25f * map.height} : map.at({-0.15, -0.43}));
    // Takes off the grey that openSite() puts on a locked site; on an open one flash() does that
    // itself.
    view().onZoom = [this] {
        for (BuildingSite* site : sites_) site->setTint(color::kWhite);
    };
}

void PlayerMapLayer::setPlayerLayerVisible(bool visible) {
    // A new map does not pass through setShown() here, so the banner waits until the map is shown
    // again. Hiding a map that was never made does nothing.
    if (PlayerMapLayer* map = getInstance()) return map->setShown(visible);
    if (visible) present<PlayerMapLayer>(z::kMap);
}

void PlayerMapLayer::updateSites() {
    for (BuildingSite* site : sites_) {
        // This goes first, as it may put up the badge without which showProduct() shows nothing. A
        // null icon then clears what the site showed before.
        site->refresh();
        site->showProduct(productIcon(site->type(), site->coordinate()));
    }
}

void PlayerMapLayer::updateProgressBar() {
    for (BuildingSite* site : sites_) site->updateProgressBar();
}

void PlayerMapLayer::addCreateTips(BuildingType type, int coordinate) {
    if (BuildingSite* site = findSite(type, coordinate)) site->showProduct(productIcon(type, coordinate));
}

void PlayerMapLayer::updateMonsterUI() {
    camp_->updateMonsterUI();
}

void PlayerMapLayer::updateUnionLevel(const UnionStruct& alliance) {
    // Id 0 means no alliance, and level 0 leaves just the name on the badge. The table holds this
    // site, so findSite() cannot return null here.
    findSite(AllianceFortress, 0)->showLevel(alliance.id != 0 ? alliance.level : 0);
}

Rect PlayerMapLayer::getFirstBiologicalFactoryData() const {
    // The box moves with the map, so it holds only until the next scroll or zoom.
    return findSite(BiologicalFactory, 0)->worldBox();
}

BuildingSite* PlayerMapLayer::findSite(BuildingType type, int coordinate) const {
    for (BuildingSite* site : sites_) {
        if (site->type() == type && site->coordinate() == coordinate) return site;
    }
    return nullptr;
}

Node* PlayerMapLayer::targetAt(Vec2 world) const {
    // The order decides who gets a tap where things overlap: sites, then visible troops, then the
    // helipad.
    for (BuildingSite* site : sites_) {
        if (site->hits(world)) return site;
    }
    for (const TroopCamp::Troop& troop : camp_->troops()) {
        if (troop.picture->isVisible() && troop.picture->hits(world)) return troop.picture;
    }
    if (helipad_->hits(world)) return helipad_;
    return nullptr;
}

void PlayerMapLayer::onTapped(Node& target) {
    if (auto* site = dynamic_cast<BuildingSite*>(&target)) return openSite(*site);
    // The helipad has no screen of its own; it says what it is.
    if (&target == helipad_) {
        playButtonSound();
        return toast(tr("L_tjpsm"));
    }
    for (const TroopCamp::Troop& troop : camp_->troops()) {
        if (troop.picture == &target) openMonsterInfo(troop.type, troop.level);
    }
}

void PlayerMapLayer::openSite(BuildingSite& site) {
    playButtonSound();
    if (site.isLocked()) {
        site.setTint(kPressedTint);
        // Opens nothing, but says when it will.
        if (site.type() == AllianceFortress) return toast(tr("L_lmkf"));
        if (const std::optional<int> level = unlockLevel(site.type(), site.coordinate())) {
            toast(tr("L_zhzxjs", {{"name", tr(buildingNameKey(site.type()))}, {"level", *level}}));
        }
        return;
    }

    flash(site);
    // These two have no building to look up, so they must branch off before openBuildingOn(),
    // which would make a new one.
    if (site.type() == WarCenter) {
        openWarCenter(z::kScreen);
    } else if (site.type() == AllianceFortress) {
        openAllianceHub();
    } else {
        openBuildingOn(site);
    }
}

// Without a live map the call is dropped and nothing is lost, as the constructor reads the current
// orders for every site.
void refreshProductionTip(BuildingType type, int coordinate) {
    if (auto* map = PlayerMapLayer::getInstance()) map->addCreateTips(type, coordinate);
}

void refreshTroopCamp() {
    if (auto* map = PlayerMapLayer::getInstance()) map->updateMonsterUI();
}

void refreshAllianceFortress() {
    if (auto* map = PlayerMapLayer::getInstance()) map->updateUnionLevel(UnionData::getInstance().getUnionBaseData());
}

}  // namespace game
