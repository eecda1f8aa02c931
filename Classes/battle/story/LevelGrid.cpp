/*
 * Lays out one chapter's levels as a scrolling grid of buttons and marks how far the player has
 * come. The constructor makes the buttons once and keeps pointers to them; show() can then be
 * called again and again, since it clears what each button carries and puts back stars and tags
 * from the results. A tap passes the level's number, counted from 1, to `onChosen`.
 */
#include "battle/story/LevelGrid.h"

#include "engine/storage/Files.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = kLevelsPerChapter / kColumns;
/// From one level to the next, in pictures.
constexpr float kPitch = 1.5f;

}  // namespace

LevelGrid::LevelGrid(Size viewSize, int chapter, std::function<void(int)> onChosen) : ScrollView(viewSize) {
    const Json leaders = files::readPlist("smallMapPic.plist")[chapter - 1];
    const Size cell = pictures::sizeOf("map_army_4_3.png");
    setContentSize({viewSize.width, kRows * kPitch * cell.height});
    for (int index = 0; index < kLevelsPerChapter; ++index) {
        const int level = index + 1;
        // Row 0 is the top one while y grows upwards: with four rows, index 5 is column 1 of row 1
        // and stands at 2.15 and 3.5 pictures.
        const Vec2 spot{0.65f + kPitch * (index % kColumns), 0.5f + kPitch * (kRows - 1 - index / kColumns)};
        levels_[index] = &content().add(
            ui::button("map_army_" + leaders[index].asString() + ".png", [onChosen, level] { onChosen(level); }),
            atPoint(cell.at(spot), Anchor::Bottom).named(fmt::format("level{}", level)));
    }
}

void LevelGrid::show(const std::vector<ChapterData>& results) {
    const int passed = static_cast<int>(results.size());
    for (int index = 0; index < kLevelsPerChapter; ++index) {
        ui::Button& level = *levels_[index];
        level.removeChildren();
        // With five results, indices 0 to 5 are enabled, and index 5 is the next level.
        level.setEnabled(index <= passed);
        addStar(level, chapterRow(results, index + 1).stars);
        if (level.isEnabled()) addBtnAnimation(level, index == passed);
    }
    // A finished chapter is shown from the top, as is one with less than half of its levels
    // passed.
    passed >= kLevelsPerChapter / 2 && passed < kLevelsPerChapter ? scrollToBottom() : scrollToTop();
}

void LevelGrid::addStar(Node& level, int stars) {
    auto& plate = level.add(ui::picture("secLvMapStarBg.png"), at(0.5f, 0, Anchor::Top));
    for (int star = 0; star < kStarsPerLevel; ++star) {
        plate.add(ui::picture(star < stars ? "secLvMapStarOn.png" : "secLvMapStarOff.png"),
                  at(0.225f + 0.275f * static_cast<float>(star), 0.5f));
    }
}

void LevelGrid::addBtnAnimation(ui::Button& level, bool isNext) {
    level.add(ui::picture(isNext ? "secLvMapAtkTagBg.png" : "secLvMapThroughBg.png"), at(0.5f, 0.2f).z(-1));
    if (!isNext) return;
    level.add(ui::picture("secLvMapAtkTag.png"), centered().z(2))
        .run(act::forever({act::scaleTo(0.8f, 1.2f), act::scaleTo(0.8f, 1)}));
}

}  // namespace game
