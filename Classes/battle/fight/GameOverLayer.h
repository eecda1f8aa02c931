#pragma once

#include "battle/Screens.h"
#include "shell/kit/Screen.h"
#include "shell/rules/AwardKey.h"

namespace engine {
class Skeleton;
}

namespace game {

/// The end of a live fight: victory or defeat, the stars and the rewards, all as the server's reply has them, whatever
/// the playback showed. A defeat in the story or the gene dungeon lists ways to grow stronger instead of rewards.
///
/// Closing it closes the battle screen too.
class GameOverLayer final : public Screen {
public:
    GameOverLayer(GameOverType type, const Json& reply);

    /// For when it is shown.
    void playAnimate();
    void close() override;

private:
    void onEnter() override;

    void addRewards(const AwardList& rewards);
    void addCrowdedRewards(Node& band, const AwardList& rewards);
    Node& addCloseButton(float outline);
    void addMenuBtn();
    void initFailureUI();
    void addHeadline(std::string text, Vec2 offset);

    void repairArmyBtn();
    void layerJump(void (*openScreen)());
    void leaveFight();

    GameOverType type_;
    bool won_;
    int stars_ = 0;
    Skeleton* banner_;
};

}  // namespace game
