/*
 * Fills an unfolded row with the building's portrait, the table of what its first level needs, and
 * the build button. The table decides whether the button can be pressed; a tap then goes through
 * the build seat check to the upgrade request, and success runs the caller's callback before the
 * guide moves on.
 */
#include "base/buildings/ResBuildingDetailLayer.h"

#include "base/Hero.h"
#include "base/buildings/Construction.h"
#include "base/buildings/RequirementTable.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

void advanceGuide() {
    const NewbieGuideStage stage = Hero::getInstance().getNewBieGuide();
    if (isFactoryStage(stage)) NewbieGuideManager::finishStage(stage);
}

void createBtnCallback(BuildingType type, int plot, const std::function<void()>& onStarted) {
    if (!checkBuildSeat("L_jzbnsj")) return;
    const auto factory = std::make_shared<BuildingData>(BuildingValue{.buildingType = type, .coordinate = plot});
    // The callback holds its own copy of onStarted and nothing of the panel, so the reply may come
    // after the panel is gone.
    requestUpgrade(factory, Success::Negative, [onStarted] {
        onStarted();
        advanceGuide();
    });
}

}  // namespace

ResBuildingDetailLayer::ResBuildingDetailLayer(BuildingType type, int plot, Size size, std::function<void()> onStarted)
    : Node(size) {
    using enum ResourceType;
    auto& portrait = add(ui::frame("KK.png", {260, 216}), inside(Anchor::TopLeft, {14, 36}));
    portrait.add(ui::picture(fmt::format("build{}.png", static_cast<int>(type))), centered());
    auto& table = add(std::make_unique<RequirementTable>(484, 1, std::array{Crystal, Oil, Iron},
                                                         BuildingData::getNextUpdateData(type, 1)),
                      rightOf(portrait, 18));

    auto& plate = add(ui::picture("secLVbotBg.png"), inside(Anchor::Bottom));
    auto& build =
        plate.add(ui::button("secLVbotBn1.png", tr("M_jz"), [=] { createBtnCallback(type, plot, onStarted); }),
                  centered().named("build"));
    // The table reports only changes, so the handler is also run once by hand to give the button
    // its first state.
    table.onChange = [&table, &build] { build.setEnabled(table.isMet()); };
    table.onChange();
}

}  // namespace game
