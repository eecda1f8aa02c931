#pragma once

#include "battle/BattleProcesser.h"
#include "battle/Screens.h"
#include "battle/fight/BattleAnimate.h"
#include "shell/kit/FullScreen.h"

namespace engine {
class Label;
}

namespace game {

class GameOverLayer;

enum class BattleDisplayType { Live = 1, Replay };

/// How far down from the top of the screen the battle's emblem and side plates reach, once in place: what is shown over
/// the battle stays below that, so as to leave the captions whole.
float battleTrimDepth();

/// The screen on which a fight is played back. A live fight ends in its result screen, which later closes both; a
/// replay closes by itself. A malformed document ends as soon as it starts.
///
/// While the guide is at its prologue the fight is the scripted one: the guide starts it and breaks it off.
class BattleLayer final : public FullScreen {
public:
    static BattleLayer* getInstance() { return Live<BattleLayer>::get(); }

    /// Without a result screen it is a replay.
    BattleLayer(const Json& document, const BattleCaption& own, const BattleCaption& enemy,
                std::unique_ptr<GameOverLayer> result);
    ~BattleLayer() override;

    BattleDisplayType getBattleDisplayType() const { return displayType_; }

private:
    void onEnter() override;
    void onExit() override;

    BattleProcesser::Screen playback();
    void placeUnits(AttackForceEnum side);
    void addEmblem();
    void addSidePlate(AttackForceEnum side, const BattleCaption& caption);
    /// Returns the seconds until the last own unit stands.
    float summonOwnUnits();

    void startAttack();
    void refreshRoundDisplay(int round, int total);
    void setJumpButtonVisiable(bool visible);
    void jumpOverFight();
    void endFight();
    void showGameOverLayer();

    void newbieGuideProcess_1();
    void stopForGuide();
    void newbieGuideProcess_2();

    Live<BattleLayer> live_{this};
    BattleDisplayType displayType_;
    bool isPrologue_;
    bool isOver_ = false;
    std::unique_ptr<GameOverLayer> result_;
    BattleAnimate animate_;
    BattleProcesser processer_;
    Label* round_ = nullptr;
    Node* skip_ = nullptr;
};

}  // namespace game
