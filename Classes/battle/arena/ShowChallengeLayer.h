#pragma once

#include "battle/rules/Arena.h"
#include "engine/widgets/TableView.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"

namespace game {

class WarfareData;

/// The arena's first tab: the player's standing, the opponents on offer, and the buttons that buy a challenge, clear
/// the cool-down, claim the award and open the log. It is empty until the server has told the standing, and counts the
/// model's two countdowns down while it lives.
class ShowChallengeLayer final : public Layer {
public:
    static ShowChallengeLayer* getInstance() { return Live<ShowChallengeLayer>::get(); }

    explicit ShowChallengeLayer(Size size);

    void refreshNotReadPVPReportNumber();

private:
    void backSocketChallengData(const Reply& reply);
    void initUi();
    void addStanding();
    void addBand();
    void addOpponents();
    void fillRow(Node& cell, const ChallengeData& opponent);
    void showStanding();
    void showAll();
    void countDownToAward();
    void tick();

    void goAtkBtn(const ChallengeData& opponent);
    void ChallengeReturnData(const ChallengeData& opponent, const Reply& reply);
    void addCombatTimesTipsBtn();
    void backCombatTimesData(const Reply& reply);
    void dispelCDBtn();
    void dispelCDTipsBtn();
    void backdispelCDData(int price, const Reply& reply);
    void AwardBtn();
    void receiveAwardComplete(const Reply& reply);

    Live<ShowChallengeLayer> live_{this};
    WarfareData& arena_;
    Label* streak_ = nullptr;
    Label* lastRank_ = nullptr;
    Label* settlement_ = nullptr;
    Label* used_ = nullptr;
    Label* left_ = nullptr;
    Label* coolDown_ = nullptr;
    ui::Button* buyButton_ = nullptr;
    ui::Button* clearButton_ = nullptr;
    ui::Button* logButton_ = nullptr;
    ui::Button* claimButton_ = nullptr;
    TableView* opponents_ = nullptr;
};

}  // namespace game
