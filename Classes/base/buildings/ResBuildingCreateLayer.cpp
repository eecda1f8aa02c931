#include "base/buildings/ResBuildingCreateLayer.h"

#include "base/Hero.h"
#include "base/buildings/ResBuildingDetailLayer.h"
#include "base/maps/Plot.h"
#include "shell/Awards.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "shell/kit/UnfoldingList.h"

namespace game {
namespace {

void initListViewItem(Node& row, BuildingType type) {
    row.setName(fmt::format("factory{}", static_cast<int>(type)));
    row.add(ui::icon(GeneralMethod::getBuildPicName(type)), at(0.065f, 0.5f).scaled(0.84f));
    // The name keeps a clear gap before the description column, however long it is in the language.
    constexpr float kNameX = 0.12f, kNoteX = 0.38f, kGap = 24;
    const float nameWidth = (kNoteX - kNameX) * row.width() - kGap;
    row.add(
        ui::label(tr(buildingNameKey(type)), font(24).colored(color::kPaleYellow).shadowed({1, -1}).fitted(nameWidth)),
        at(kNameX, 0.7f, Anchor::Left));
    const int seconds = GameConfigData::getInstance().getFixedBuildData(type, 1).needTime;
    row.add(ui::duration(seconds, font(20).shadowed({1, 0})), at(kNameX, 0.29f, Anchor::Left));
    const TextStyle note = font(18).wrapped(0.52f * row.width()).fitted(0, row.height() - 10);
    row.add(ui::label(Hero::getupgradeChanges(type, 1), note), at(kNoteX, 0.5f, Anchor::Left));
}

}  // namespace

ResBuildingCreateLayer::ResBuildingCreateLayer(PlotKind kind, int plot) : SideScreen("bg2.png", tr("L_zyjz")) {
    const Size view{pictures::sizeOf("secLVtextBg01.png").width, 0.96f * panel().height()};
    auto& list = panel().add(std::make_unique<ui::UnfoldingList>(view), centered());
    for (const BuildingType type : factoriesFor(kind)) {
        const auto makePanel = [this, type, plot](Size size) {
            return std::make_unique<ResBuildingDetailLayer>(type, plot, size, guard([this] { close(); }));
        };
        initListViewItem(list.addRow(makePanel), type);
    }

    // The guide's three factory stages follow the order of the rows.
    const NewbieGuideStage stage = Hero::getInstance().getNewBieGuide();
    if (isFactoryStage(stage)) {
        list.toggle(factoryIndex(stage));
        list.setLocked(true);
    }
}

}  // namespace game
