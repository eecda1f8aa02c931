/*
 * Sends a claim, applies the reply to the model and the player's stock, and then has the listening
 * badges and buttons read their state again. A claim button hears the same message, so its screen
 * need not refresh it.
 */
#include "events/Rewards.h"

#include "base/Hero.h"
#include "events/rules/Offers.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

// For code 104, Coded shows the code and the other two the late notice; for another code, OnlyLate
// stays silent.
void explainRefusal(int code, Refusals refusals) {
    if (code == kClaimTooLate && refusals != Refusals::Coded) {
        alert(tr("L_cgljsj"));
    } else if (refusals != Refusals::OnlyLate) {
        alertErrorCode(code);
    }
}

}  // namespace

void claimReward(RequestType type, const Json& body, std::function<void(const Reply&)> markReceived,
                 Refusals refusals) {
    type.send(body, [markReceived = std::move(markReceived), refusals](const Reply& reply) {
        if (!reply.parsed()) return;
        if (!reply.ok()) return explainRefusal(reply.code(), refusals);
        // The model changes before the message goes out, since listeners re-read it then and could
        // otherwise still find the reward claimable.
        markReceived(reply);
        creditAward(reply["award"]);
        post(DispatchMsgType::BadgesChanged);
    });
}

void creditAward(const Json& award) {
    Hero::getInstance().addAward(award, tr("L_gxndd"), true);
}

void followRewards(Node& node, std::function<void()> refresh) {
    // Must come before the move below, which leaves this function object without a dependable
    // value.
    refresh();
    MsgDispatch::getInstance().listen(node, {DispatchMsgType::BadgesChanged}, std::move(refresh));
}

std::unique_ptr<ui::ClaimButton> rewardButton(std::function<RewardState()> state, std::function<void()> onClaim) {
    auto button = std::make_unique<ui::ClaimButton>(std::move(onClaim));
    button->setName("claim");
    followRewards(*button, [&shown = *button, state = std::move(state)] {
        // The cast goes by number, so the two enums must keep matching values.
        shown.setState(static_cast<ui::ClaimState>(state()));
    });
    return button;
}

std::unique_ptr<ui::Stack> awardRow(const AwardList& awards, float gap) {
    auto row = ui::row(gap);
    for (const auto& [key, number] : awards) row->push(ui::awardButton(key, number));
    return row;
}

}  // namespace game
