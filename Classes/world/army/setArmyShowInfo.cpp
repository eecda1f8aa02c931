/*
 * Draws one army slot from a stack, rebuilding all its children on each call, so nothing of the
 * previous monster remains.
 */
#include "world/army/setArmyShowInfo.h"

#include <array>

#include "production/rules/MonsterType.h"

namespace game {
namespace {

constexpr Size kSize{256, 136};
constexpr std::array<std::string_view, kMonsterTypeCount> kPicturePrefixes{"js_", "xx_", "rc_", "yz_"};

}  // namespace

setArmyShowInfo::setArmyShowInfo() : Node(kSize) {}

void setArmyShowInfo::showMonster(const PlayerMonsterStruct& stack) {
    removeChildren();
    const bool filled = isMonster(stack.type, stack.level);
    add(ui::picture(filled ? "secLVArmyBg2.png" : "secLVArmyBg3.png"), centered()).setSize(kSize);
    if (!filled) return;

    // The check above has to come first: an empty slot has type 0, which would index before the
    // start of the prefixes. Type 2 at level 3 gives "xx_3.png".
    const std::string picture = fmt::format("{}{}.png", kPicturePrefixes[stack.type - 1], stack.level);
    add(ui::picture(picture, {124, 120}), at(0.27f, 0.07f, Anchor::Bottom));
    const TextStyle nameStyle = font(17).colored(color::kYellow).wrapped(120, Align::Center).fitted(120, 46);
    add(ui::label(stack.name, nameStyle.shadowed({1, -1})), at(0.73f, 0.68f));
    add(ui::label(std::to_string(stack.count), font(26).outlined().fitted(110)), at(0.73f, 0.32f).named("count"));
}

}  // namespace game
