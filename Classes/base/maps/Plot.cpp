/*
 * Draws one plot of the resource field, with at most one factory on it. The plot's kind selects
 * the rows of kFactories that may stand there, and building() tries their ids with the plot's
 * number. refresh() compares the result with the tag of the factory node, which is the id of the
 * building it was drawn for, and redraws only on a difference. updateProgressBar() finds its
 * building by the same tag.
 */
#include "base/maps/Plot.h"

#include <array>

#include "base/buildings/Construction.h"
#include "base/maps/BaseMap.h"
#include "base/rules/Construction.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

struct Factory {
    BuildingType type;
    PlotKind plot;
    std::string_view picture;
    /// Its smoke or sparkle, and where on the picture that has its bottom-left corner.
    std::string_view animation{};
    int frames = 0;
    float frameSeconds = 0;
    Vec2 animationAt{};
};

constexpr std::array<Factory, 4> kFactories{{
    {BuildingType::IronFactory, PlotKind::Normal, "gangtiegongchang.png", "GT", 7, 0.1f, {0.195, 0.13}},
    {BuildingType::OilFactory, PlotKind::Normal, "shiyougongchang.png", "SY", 9, 0.2f, {0.339, 0.288}},
    {BuildingType::CrystalFactory, PlotKind::Normal, "shuijinggongchang.png", "SJ", 7, 0.1f, {0.404, 0.39}},
    {BuildingType::VirusFactory, PlotKind::Special, "bingdugongchang.png"},
}};

NodePtr createZySpr(BuildingType type) {
    // Expects a type from the table, as the result is used without a test; refresh() passes a
    // building that was found through it.
    const Factory& factory = *std::ranges::find(kFactories, type, &Factory::type);
    auto sprite = ui::picture(factory.picture);
    if (factory.frames > 0) {
        sprite->add(GeneralMethod::createSpriteAnimate(factory.animation, factory.frames, factory.frameSeconds),
                    at(factory.animationAt.x, factory.animationAt.y, Anchor::BottomLeft));
    }
    return sprite;
}

}  // namespace

std::vector<BuildingType> factoriesFor(PlotKind kind) {
    std::vector<BuildingType> types;
    for (const Factory& factory : kFactories) {
        if (factory.plot == kind) types.push_back(factory.type);
    }
    return types;
}

Plot::Plot(PlotKind kind, int number, std::function<void(Node&)> onBadge)
    : Sprite(kind == PlotKind::Normal ? "ziyuandiji.png" : "bingdudiji.png"),
      kind_(kind),
      number_(number),
      onBadge_(std::move(onBadge)) {
    setName(fmt::format("{}{}", kind == PlotKind::Normal ? "plot" : "specialPlot", number));
    setVisible(false);
}

BuildingPtr Plot::building() const {
    for (const Factory& factory : kFactories) {
        if (factory.plot != kind_) continue;
        if (BuildingPtr building = findBuilding(buildingAutoID(factory.type, number_))) return building;
    }
    return nullptr;
}

void Plot::refresh() {
    // The first factory speaks for all of its kind, so each kind needs a row in kFactories and its
    // factories must share one unlock level.
    const auto unlock = unlockLevel(factoriesFor(kind_).front(), number_);
    if (!unlock) return;
    if (commandCenterLevel() >= *unlock) setVisible(true);

    const BuildingPtr standing = building();
    // The id is made from type and number, so an oil factory in place of an iron one is caught
    // too. After remove(), factory_ must read as null, or the new one would not be drawn.
    if (factory_ && (!standing || standing->getAutoID() != factory_->tag())) factory_->remove();
    if (!standing) return;
    if (!factory_) createResBuildingSpr(*standing);
    // One that is still being built shows the level that it will have.
    factory_->child("level")->child<Label>("label")->setText(std::to_string(std::max(standing->getLevel(), 1)));
    updateProgressBar();
}

void Plot::updateProgressBar() {
    if (factory_) showUpgradeProgress(*factory_, findBuilding(factory_->tag()).get(), at(0.5f, 0.1f).scaled(0.5f));
}

void Plot::createResBuildingSpr(const BuildingData& building) {
    const Vec2 corner = kind_ == PlotKind::Normal ? Vec2{11, 1} : Vec2{9, 4};
    factory_ = add(createZySpr(building.getBuildingType()),
                   atPoint(corner, Anchor::BottomLeft).tagged(building.getAutoID()).named("resBuilding"));
    // The plate goes when its factory goes, so each new one is reported again. It is blank until
    // refresh() writes the level.
    onBadge_(factory_->add(ui::plate("wareNumbg.png", {}, font(24)), at(0.5f, 0.4f).named("level")));
}

}  // namespace game
