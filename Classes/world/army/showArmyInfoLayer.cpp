/*
 * Fills a scrolling popup with one monster's picture, owned count, description and battle values.
 * The constructor reads the count, has `calculateMonsterProperty` work out the values from type,
 * level and count, and turns them into `Stat` entries that `statLine` lays out. Everything is read
 * once at opening, so later changes do not reach an open popup.
 */
#include "world/army/showArmyInfoLayer.h"

#include <array>

#include "battle/PlayerStrength.h"
#include "production/MonsterCreateData.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"
#include "world/Screens.h"

namespace game {
namespace {

constexpr float kWidth = 650;
constexpr float kStatHeight = 58;

/// The icons that tell one race's attack and life from another's.
struct RaceIcons {
    int atkNum;
    int lifeNum;
    std::string_view atkTypePicName;
};

// Types count from 1, so type 3 takes the third entry, with icons 7 and 11. An unknown type gets
// the first race's two numbers and no attack picture instead of reading outside the table.
RaceIcons iconsOf(int type) {
    constexpr std::array<RaceIcons, kMonsterTypeCount> kRaces{{
        {5, 9, "yanzhong.png"},
        {6, 10, "zhiming.png"},
        {7, 11, "chuantou.png"},
        {8, 12, "chuanran.png"},
    }};
    return isMonsterType(type) ? kRaces[type - 1] : RaceIcons{5, 9, ""};
}

// With an empty `value` only the title is drawn, and `bonus` is then ignored. That is how the
// attack type gets a line without a number.
struct Stat {
    std::string title;
    std::string picture;
    std::string value{};
    std::string bonus{};
};

std::string skillPicture(int number) {
    return fmt::format("skill-{}.png", number);
}

/// The table states a chance in per cent, and its bonus is a fraction.
Stat chance(std::string_view titleKey, int icon, float value, float bonus) {
    // Only the bonus is multiplied: a value of 85 and a bonus of 0.05 read "85%" and "+5%". Both
    // are rounded to whole per cents.
    return {tr(titleKey), skillPicture(icon), fmt::format("{:.0f}%", value), fmt::format("+{:.0f}%", 100 * bonus)};
}

NodePtr showArmyProperty(const Stat& stat, float width) {
    auto icon = ui::icon(stat.picture);
    icon->setScale(0.72f);
    // The 90 keeps room for the icon and the gap. A title may take 560 on a line of its own, and
    // 235 when two stats share the 650.
    auto texts = ui::column(6, 0, ui::label(stat.title, font(20).colored(color::kRed).fitted(width - 90)));
    if (!stat.value.empty()) {
        texts->push(
            ui::row(4, ui::label(stat.value, font(18)), ui::label(stat.bonus, font(18).colored(color::kGreen))));
    }
    return ui::row(10, std::move(icon), std::move(texts));
}

/// One stat, or two side by side.
NodePtr statLine(std::initializer_list<Stat> stats) {
    auto line = ui::group({kWidth, kStatHeight});
    float x = 0.03f;
    for (const Stat& stat : stats) {
        line->add(showArmyProperty(stat, kWidth / static_cast<float>(stats.size())), at(x, 0.5f, Anchor::Left));
        // Stats start at 0.03 and 0.53 of the line. A third would start at 1.03, past its right
        // edge, so a line holds two at most.
        x += 0.5f;
    }
    return line;
}

NodePtr header(int type, int level, int owned) {
    auto header = ui::group({kWidth, 94});
    auto& picture =
        header->add(ui::picture(MonsterCreateData::getMonsterPicName(type, level), {150, 94}), at(0.13f, 0.5f));
    const std::string name = MonsterCreateData::getMonsterName(type, level);
    header->add(ui::column(16, 0, ui::label(name, font(26).colored(color::kGold).fitted(420)),
                           ui::label(captioned("L_dqsl", owned))),
                rightOf(picture, 24));
    return header;
}

}  // namespace

void openMonsterInfo(int type, int level) {
    present<showArmyInfoLayer>(z::kAlert, type, level);
}

showArmyInfoLayer::showArmyInfoLayer(int type, int level)
    : Popup({.title = MonsterCreateData::getMonsterTypeName(type),
             .picture = "secLVchaArmyBgN.png",
             .size = {0.829_own, 2.1_own},
             .dim = 180}) {
    const MonsterCreateData& monsters = MonsterCreateData::getInstance();
    const int owned = monsters.getMonsterNumber(type, level);
    const MonsterStats unit = calculateMonsterProperty({type, level, owned});
    const RaceIcons icons = iconsOf(type);

    // The list gets what the panel leaves below its header, less 32, of which 24 is the margin at
    // the bottom.
    const Size view{kWidth + 20, panel().height() - ui::Panel::kHeaderHeight - 32};
    auto& list = panel().add(ui::list(view, 6), inside(Anchor::Bottom, {0, 24}));
    list.append(header(type, level, owned));
    list.append(ui::label(monsters.getRelationshipDescription(type, level), font(17).wrapped(kWidth - 30)));
    list.append(ui::line("buffBgLine.png", kWidth));
    list.append(statLine({
        {tr("M_gj"), skillPicture(icons.atkNum), fmt::format("{:.0f}", unit.attack),
         fmt::format("+{:.1f}", unit.Add_Atk)},
        {tr("L_sm"), skillPicture(icons.lifeNum), fmt::format("{:.0f}", unit.hp), fmt::format("+{:.1f}", unit.Add_Hp)},
    }));
    // The icon's name is copied into a string because `Stat` owns its texts, whereas `RaceIcons`
    // only views literals.
    list.append(statLine({{MonsterCreateData::getAtkString(type), std::string(icons.atkTypePicName)}}));
    list.append(ui::line("buffBgLine.png", kWidth));
    list.append(
        statLine({chance("L_mz", 1, unit.precision, unit.Add_Precision), chance("L_sb", 2, unit.duck, unit.Add_Duck)}));
    list.append(statLine({chance("L_bj", 3, unit.crit, unit.Add_Crit), chance("L_fy", 4, unit.armor, unit.Add_Armor)}));
    // These two have no bonus, so the label beside the value stays empty.
    list.append(statLine({
        {tr("L_jp"), "pojia.png", fmt::format("{:.0f}", unit.armourBreak)},
        {tr("L_zj"), "hujian.png", fmt::format("{:.0f}", unit.defence)},
    }));
}

}  // namespace game
