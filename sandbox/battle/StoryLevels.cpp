#include "sandbox/battle/StoryLevels.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/rules/Campaign.h"
#include "production/rules/MonsterType.h"
#include "sandbox/base/Role.h"
#include "shell/rules/Goods.h"

namespace sandbox {
namespace {

/// "type_level" for each level of each chapter.
struct Leaders {
    explicit Leaders(World& world) : chapters(world.readPlist("smallMapPic.plist")) {}
    Json chapters;
};

/// The first of the five small resource packs, which are goods of type 1.
constexpr int kFirstResourcePack = 12;

/// `step` counts the levels of the whole campaign. The leader stands in the middle of the front line, and its escort
/// grows from one stack to five.
ArmyForm armyOf(MonsterStruct leader, int step, int escortLevel) {
    constexpr std::array<int, kArmySlots - 1> kEscortSlots{0, 2, 4, 3, 5};
    const int count = 2 + step * 9 / 10 + step * step / 45;
    ArmyForm army{};
    army[1] = {leader.type, leader.level, count + count / 4};
    for (int escort = 0; escort < std::min(1 + step / 3, kArmySlots - 1); ++escort) {
        army[kEscortSlots[escort]] = {(leader.type + escort) % kMonsterTypeCount + 1, escortLevel, count};
    }
    return army;
}

}  // namespace

std::optional<StoryLevel> storyLevel(World& world, int chapter, int level) {
    if (chapter < 1 || level < 1) return std::nullopt;
    const auto leader = numbersAfter("", world.table<Leaders>().chapters[chapter - 1][level - 1].asString());
    if (!leader) return std::nullopt;

    const int step = (chapter - 1) * kLevelsPerChapter + level;
    StoryLevel story{
        .army = armyOf({(*leader)[0], (*leader)[1]}, step, (chapter + 1) / 2),
        .armyLevel = 1 + step * 3 / 8,
        .exp = 20 + 6 * step,
        .prestige = 5 + step,
        .drops = {goodsKey(1, kFirstResourcePack + (level - 1) % 5)},
    };
    // Every fourth level is a leader's stronghold, with honour badges to take.
    if (level % 4 == 0) story.drops.push_back(goodsKey(4, 3));
    return story;
}

StarBox starBox(World& world, int chapter, int star) {
    for (const PveBuffConfig& buff : configTables(world).pveBuffs) {
        if (buff.conditionA == chapter && buff.conditionB == star) {
            return {star, fmt::format("Pve_Buff_{}_{}", buff.id, buff.level), 1};
        }
    }
    // Books of command.
    return {star, goodsKey(4, 4), 2 * chapter};
}

}  // namespace sandbox
