/*
 * Lays out a picture with a head count for each configured kind of monster and keeps the counts up
 * to date. The constructor creates them all, even those with a count of 0, so `updateMonsterUI`
 * has only to find a picture and pass it to `showCount`, which hides it or shows it.
 */
#include "base/maps/TroopCamp.h"

#include <array>

#include "production/MonsterCreateData.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

void showCount(Node& picture, int count) {
    picture.setVisible(count > 0);
    auto& plate = *picture.child("num_spr");
    auto& label = *plate.child<Label>("num_label");
    // The text comes first, because the plate is sized to the label and the label is then centred
    // on the new size.
    label.setText(std::to_string(count));
    plate.setSize({label.width() + 0.7f * pictures::sizeOf("szbg.png").width, 1.1f * label.height()});
    label.place(centered());
}

}  // namespace

TroopCamp::TroopCamp(Size size) : Node(size) {
    const MonsterCreateData& monsters = MonsterCreateData::getInstance();
    for (const MonsterConfigStuct& kind : monsters.getConfigVec()) {
        // Types and levels count from 1 and form a slanted grid: a level more goes right and down,
        // a type more left and down. Type 2, level 3 has row 1 and column 2, hence the offset
        // (100, -160).
        const float row = static_cast<float>(kind.type) - 1;
        const float column = static_cast<float>(kind.level) - 1;
        const Placement placement = at(0.55f, 0.9f, Anchor::BottomLeft)
                                        .offset(100 * (column - row), -60 * row - 50 * column)
                                        .named(fmt::format("troop{}_{}", kind.type, kind.level));
        auto& picture = add(ui::picture(getMonsterPicName(kind.type, kind.level)), placement);
        picture.add(ui::frame("szbg.png"), at(1, 0.56f, Anchor::BottomRight).named("num_spr"))
            .add(ui::label({}, font(16)), centered().named("num_label"));
        showCount(picture, monsters.getMonsterNumber(kind.type, kind.level));
        troops_.push_back({kind.type, kind.level, &picture});
    }
}

void TroopCamp::updateMonsterUI() {
    for (const PlayerMonsterStruct& stack : MonsterCreateData::getInstance().getPlayerMonsterVec()) {
        for (const Troop& troop : troops_) {
            if (stack.is(troop.type, troop.level)) showCount(*troop.picture, stack.count);
        }
    }
}

std::string TroopCamp::getMonsterPicName(int type, int level) {
    constexpr std::array kPrefixes{"jdjs", "jdxx", "jdrc", "jdyz"};
    // Guards the index `type - 1`; the level is not checked. Type 2, level 3 gives "jdxx3.png".
    if (type < 1 || type > std::ssize(kPrefixes)) return {};
    return fmt::format("{}{}.png", kPrefixes[type - 1], level);
}

}  // namespace game
