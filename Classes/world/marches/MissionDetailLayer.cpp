/*
 * Builds the popup for one march in a single pass: a title, three lines of facts, a heading and,
 * when an army is known for the march, a grid of its stacks. The constructor reads the march, its
 * countdown and its army once and keeps none of them, so nothing on display changes while the
 * popup is open. The helpers above it return nodes or text and hold no state.
 */
#include "world/marches/MissionDetailLayer.h"

#include <algorithm>

#include "battle/rules/BattleUnit.h"
#include "production/MonsterCreateData.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "world/HeroTroopsData.h"

namespace game {
namespace {

constexpr float kWidth = 540;
constexpr Size kSlotSize{kWidth / 2, 104};

std::string stateText(const MarchMission& march) {
    switch (march.state) {
        case MarchState::Marching: return tr("L_xj");
        // Only an army at a resource point is shown as gathering; one that stays anywhere else
        // gets the other text.
        case MarchState::Staying: return tr(march.type == MarchType::ResourcePoint ? "L_cjzy" : "L_zjun");
        case MarchState::Returning: return tr("M_fh");
        default: return {};
    }
}

NodePtr fact(std::string_view captionKey, std::string value) {
    auto line = ui::group({kWidth, 28});
    line->add(ui::row(8, ui::label(tr(captionKey), font(22).colored(color::kSteel).fitted(kWidth / 2)),
                      ui::label(std::move(value), font(22).fitted(kWidth / 2))),
              inside(Anchor::Left, {10, 0}));
    return line;
}

NodePtr armyGrid(const Army& army) {
    auto grid = ui::group({kWidth, kBattleRows * kSlotSize.height});
    // The grid has two columns, so the front and back slots of one row sit side by side: with
    // three rows, slot 1 gets cell 2 * 1 + 1 = 3 and slot 4 gets cell 2 * 1 + 0 = 2.
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const PlayerMonsterStruct& stack = army[slot];
        // An empty slot is drawn too, with the unknown picture and a count of 0, so the grid keeps
        // its shape.
        const std::string picture = isMonster(stack.type, stack.level)
                                        ? MonsterCreateData::getMonsterPicName(stack.type, stack.level)
                                        : "armyUnknown.png";
        // The front line stands at the right.
        const int cell = 2 * (slot % kBattleRows) + (slot < kBattleRows ? 1 : 0);
        auto& view =
            grid->add(ui::group(kSlotSize), ui::gridCell(cell, 2, kSlotSize).named(fmt::format("troop{}", slot)));
        view.add(ui::picture(picture, {120, 76}), at(0.5f, 0.26f, Anchor::Bottom));
        view.add(ui::label(fmt::format("({})", std::max(stack.count, 0)), font(21)), at(0.5f, 0.13f));
    }
    return grid;
}

}  // namespace

MissionDetailLayer::MissionDetailLayer(const MarchMission& march)
    : Popup({.title = tr("L_bdxq"), .picture = "secLVchaArmyBgN.png", .size = {0.716_own, 2.05_own}, .dim = 150}) {
    const Size view{kWidth + 20, panel().height() - ui::Panel::kHeaderHeight - 32};
    auto& list = panel().add(ui::list(view, 6), inside(Anchor::Bottom, {0, 20}));
    const int secondsLeft = TimeController::getInstence().getMissionTime(march.id);
    list.append(fact("L_bdzt", stateText(march)));
    list.append(fact("L_sysj", ui::countdownText(secondsLeft)));
    list.append(fact("L_zz", GeneralMethod::changeFloatToString(march.load)));
    list.append(ui::plate("formTextBg.png", tr("L_bdxx"), font(22)));

    // Without an army for this id the list ends at the heading.
    if (const auto army = HeroTroopsData::getInstance().armyOf(march.id)) list.append(armyGrid(*army));
}

}  // namespace game
