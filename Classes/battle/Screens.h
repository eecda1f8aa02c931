#pragma once

#include <string>

namespace engine {
class Json;
}

/// How the rest of the game opens fights and the story campaign. A refresh or a close does nothing to a closed screen.
namespace game {

/// The kind of a live fight, which selects its result screen.
enum class GameOverType { Story = 1, GeneCopy, Arena, UnionCopy };

/// What a side's plate says.
struct BattleCaption {
    std::string name;
    int level = 0;
};

/// Plays the player's own fight from the reply to its request ("battleData"), then shows the reply's result.
void openLiveBattle(GameOverType type, const engine::Json& reply, BattleCaption enemy);
/// Plays a battle document, and closes at its end.
void openBattleReplay(const engine::Json& document, BattleCaption own, BattleCaption enemy);
/// The scripted fight that greets a new player.
void openPrologueBattle();

/// The chapter map.
void openStoryMap();
/// The chapter map, and over it the levels of the chapter that the player is working on.
void openCurrentChapter();
void closeStoryMap();
/// After a won fight: the chapter's stars, and the way to the next chapter.
void refreshStoryChapter(int chapter);
/// After every story fight: the energy, the level's stars and the star boxes.
void refreshLevelMap();
void closeLevelMap();
/// A level's rewards and enemy army.
void openLevelInfo(int chapter, int level);

/// The screen on which the army for a dungeon is chosen.
void openGeneCopyPreparation(int level);
void openUnionCopyPreparation(int chapter, int level, bool useGoodsA, bool useGoodsB);

/// The list of war modes, from which the arena is entered.
void openWarCenter(int zOrder);
void openArena();
/// After an arena report has been deleted.
void refreshArenaLog();
void openLeaderboards(int zOrder);

}  // namespace game
