#include "base/buildings/ResBuildingCreateLayer.h"

#include <algorithm>
#include <optional>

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

constexpr float kNameX = 0.12f, kNoteX = 0.38f;
/// Between a name and the description column, however long the name is in the language.
constexpr float kNameGap = 24;
constexpr float kNameSize = 24;

TextStyle nameStyle(float size, float room) {
    return font(size).colored(color::kPaleYellow).shadowed({1, -1}).fitted(room);
}

float nameRoom(const Node& row) {
    return (kNoteX - kNameX) * row.width() - kNameGap;
}

void initListViewItem(Node& row, BuildingType type, float nameSize) {
    row.setName(fmt::format("factory{}", static_cast<int>(type)));
    row.add(ui::icon(GeneralMethod::getBuildPicName(type)), at(0.065f, 0.5f).scaled(0.84f));
    // A hair over, so that the fitting keeps a name that has the room at the shared size.
    row.add(ui::label(tr(buildingNameKey(type)), nameStyle(nameSize, nameRoom(row) + 0.5f)),
            at(kNameX, 0.7f, Anchor::Left).named("name"));
    const int seconds = GameConfigData::getInstance().getFixedBuildData(type, 1).needTime;
    row.add(ui::duration(seconds, font(20).shadowed({1, 0})), at(kNameX, 0.29f, Anchor::Left));
    const TextStyle note = font(18).wrapped(0.52f * row.width()).fitted(0, row.height() - 10);
    row.add(ui::label(Hero::getupgradeChanges(type, 1), note), at(kNoteX, 0.5f, Anchor::Left));
}

/// The names share one size, the largest at which the longest of them keeps its room, so that none reads smaller than
/// the others.
float sharedNameSize(const std::vector<BuildingType>& types, float room) {
    float longest = 0;
    for (const BuildingType type : types) {
        longest = std::max(longest, Label::measure(tr(buildingNameKey(type)), nameStyle(kNameSize, 0)).width);
    }
    return longest > room ? kNameSize * room / longest : kNameSize;
}

}  // namespace

ResBuildingCreateLayer::ResBuildingCreateLayer(PlotKind kind, int plot) : SideScreen("bg2.png", tr("L_zyjz")) {
    const Size view{pictures::sizeOf("secLVtextBg01.png").width, 0.96f * panel().height()};
    auto& list = panel().add(std::make_unique<ui::UnfoldingList>(view), centered());
    const std::vector<BuildingType> types = factoriesFor(kind);
    std::optional<float> nameSize;
    for (const BuildingType type : types) {
        const auto makePanel = [this, type, plot](Size size) {
            return std::make_unique<ResBuildingDetailLayer>(type, plot, size, guard([this] { close(); }));
        };
        Node& row = list.addRow(makePanel);
        if (!nameSize) nameSize = sharedNameSize(types, nameRoom(row));
        initListViewItem(row, type, *nameSize);
    }

    // The guide's three factory stages follow the order of the rows.
    const NewbieGuideStage stage = Hero::getInstance().getNewBieGuide();
    if (isFactoryStage(stage)) {
        list.toggle(factoryIndex(stage));
        list.setLocked(true);
    }
}

}  // namespace game
