/*
 * Builds one place of the base map from a picture, animations, a badge, a build mark, a progress
 * bar and a product icon. The constructor ends in refresh(), which can be repeated: it asks
 * building() and isLocked() for the present state and adds or removes parts to match. A badge
 * comes up on first need, and onBadge_ is how the map learns of it. showProduct() hangs its icon
 * over the badge, so it has to follow refresh().
 */
#include "base/maps/BuildingSite.h"

#include "base/Hero.h"
#include "base/buildings/Construction.h"
#include "base/maps/BaseMap.h"
#include "base/rules/Construction.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

using enum BuildingType;

constexpr int kBuildableOpacity = 150;

/// Plays eight frames forth and back, resting at both ends.
NodePtr breathing(std::string_view prefix) {
    using GeneralMethod::createAnimate;
    auto sprite = ui::picture(fmt::format("{}1.png", prefix));
    sprite->run(act::forever({createAnimate(prefix, 1, 8), act::delay(2), createAnimate(prefix, 8, 1), act::delay(2)}));
    return sprite;
}

NodePtr namePlate(std::string name) {
    auto label = ui::label(std::move(name), font(18).colored(color::kYellow));
    // The words get a margin of half the picture's height on either side: with a picture of 60 by
    // 20, a label 100 wide makes a plate of 120, and one 30 wide keeps the picture's 60.
    const Size least = pictures::sizeOf("ZD.png");
    auto plate = ui::frame("ZD.png", {std::max(least.width, label->width() + least.height), least.height});
    plate->add(std::move(label), centered());
    return plate;
}

}  // namespace

BuildingSite::BuildingSite(const SitePlan& plan, std::function<void(Node&)> onBadge)
    : plan_(plan), onBadge_(std::move(onBadge)), body_(&add(ui::picture(plan.picture), inside(Anchor::BottomLeft))) {
    setName(std::string(plan.name));
    setSize(body_->size());
    addAnimations();
    // refresh() puts up a badge only for a building above level 0, so a place where none can be
    // built gets its name here.
    if (!isBuildable(type())) showLevel(0);
    refresh();
}

void BuildingSite::addAnimations() {
    const auto loop = [this](std::string_view prefix, int frames, float delay) {
        return &body_->add(GeneralMethod::createSpriteAnimate(prefix, frames, delay), centered().named("animate"));
    };
    switch (type()) {
        case CommandCenter:
            loop("ZH_L", 7, 0.1f);
            body_->add(breathing("ZH"), centered());
            break;
        case AllianceFortress: body_->add(breathing("L"), centered()); break;
        case Laboratory: animation_ = loop("Z", 8, 0); break;
        case SourceOfInfection: animation_ = loop("G", 7, 0.1f); break;
        case BiologicalFactory: animation_ = loop("S", 7, 0.1f); break;
        default: break;
    }
    if (animation_) idle_ = &body_->add(ui::picture("Z1.png"), centered());
}

BuildingPtr BuildingSite::building() const {
    if (BuildingPtr building = findBuilding(buildingAutoID(type(), coordinate()))) return building;
    // A kind with one site shows its building wherever the server has it.
    const bool hasSecondSite = unlockLevel(type(), 1).has_value();
    return hasSecondSite ? nullptr : Hero::getInstance().getDataByType(type());
}

bool BuildingSite::isLocked() const {
    // An absent unlock level compares as less than any number, so a site without one is never
    // locked. A standing building opens its site whatever the command centre's level.
    return !building() && commandCenterLevel() < unlockLevel(type(), coordinate());
}

void BuildingSite::refresh() {
    const BuildingPtr standing = building();
    const bool isEmpty = isBuildable(type()) && !standing;
    const bool isOpen = isEmpty && !isLocked();

    isLocked() ? GeneralMethod::changeNodeYellow(body_) : GeneralMethod::cancelNodeGray(body_);
    body_->setOpacity(isOpen ? kBuildableOpacity : 255);
    if (animation_) {
        animation_->setVisible(!isEmpty);
        idle_->setVisible(isEmpty);
    }
    if (!isOpen) {
        removeChild("mark");
    } else if (!child("mark")) {
        addCanBuildMark();
    }
    if (standing && standing->getLevel() > 0) showLevel(standing->getLevel());
    updateProgressBar();
}

void BuildingSite::updateProgressBar() {
    showUpgradeProgress(*this, building().get(), at(0.5f, 0.17f).z(3));
}

void BuildingSite::addCanBuildMark() {
    auto mark = ui::picture("buildingMask.png");
    // The height is read before the mark is moved into add(). As the anchor is at its foot, a mark
    // 40 high is lowered by 20, which puts its middle at 0.8 of the site's height.
    const Placement placement = at(0.5f, 0.8f, Anchor::Bottom).offset(0, -mark->height() / 2).named("mark");
    add(std::move(mark), placement).run(act::forever({ShakeAngle(0.4f, 30), act::delay(1)}));
}

std::string BuildingSite::title() const {
    if (type() == WarCenter) return tr("L_zzzx");
    return tr(type() == AllianceFortress ? "L_lmys" : buildingNameKey(type()));
}

void BuildingSite::addbulidExpUI() {
    constexpr float kOverlap = 10;
    auto level = ui::plate("buildLvBg.png", {}, font(20));
    level->setName("level");
    auto badge = ui::row(-kOverlap, std::move(level), namePlate(title()));
    // The name plate comes later in the row and would otherwise cover the level where the two
    // overlap.
    badge->child("level")->setZOrder(1);
    badge_ = add(std::move(badge), at(plan_.badge.x, plan_.badge.y).z(10).named("name"));
    // The map hides reported badges during a drag and under the HUD; the war centre's is kept out
    // of that.
    if (type() != WarCenter) onBadge_(*badge_);
}

void BuildingSite::showLevel(int level) {
    if (!badge_) addbulidExpUI();
    Node& plate = *badge_->child("level");
    plate.setVisible(level > 0);
    plate.child<Label>("label")->setText(std::to_string(level));
}

void BuildingSite::showProduct(NodePtr icon) {
    removeChild("jt");
    if (!icon || !badge_) return;
    // Moving the pointer leaves the node where it is, so the arrow can still be measured below. An
    // arrow 50 high is 26 after scaling and gives a gap of 18, so that it reaches 8 into the
    // badge.
    const Node& arrow = icon->add(ui::picture("jt.png"), at(0.5f, 0, Anchor::Top));
    constexpr float kScale = 0.52f;
    add(std::move(icon), above(*badge_, kScale * arrow.height() - 8).scaled(kScale).z(10).named("jt"));
}

}  // namespace game
