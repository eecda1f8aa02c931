/*
 * Drives the arena's challenge tab on top of WarfareData, which holds the state; the widgets are
 * just redrawn from it. The first reply builds the widgets and starts the one-second timer and the
 * listeners. Each action then checks what it can locally, sends a request, and changes the model
 * and the hero only when the reply is good. Afterwards showStanding refreshes the labels and
 * buttons, and showAll also reloads the opponents, whose attack buttons depend on the attempts and
 * the cool-down.
 */
#include "battle/arena/ShowChallengeLayer.h"

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "battle/Screens.h"
#include "battle/WarfareData.h"
#include "battle/arena/PVPBattleLogListLayer.h"
#include "engine/core/Utf8.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "social/mail/MailData.h"

namespace game {
namespace {

constexpr int kRanksChanged = 3;
constexpr Size kRowSize{780, 62};
constexpr char kRewardPicture[] = "GM_4.png";
// The two column positions are fractions of the row's width, used by the header and the rows alike
// so that they line up.
constexpr float kRankColumn = 0.07f;
constexpr float kRewardColumn = 0.67f;

std::vector<ui::Column> nameAndLevel(std::string name, std::string level) {
    return {{std::move(name), 0.28f, 0.28f}, {std::move(level), 0.5f, 0.14f}};
}

void showRewardInfoBtn(int reward) {
    present(DetailedMsgLayer::createWithShowGoodsDetail(kRewardPicture, tr("L_zqz"), reward, tr("GM_4")), z::kToast);
}

}  // namespace

ShowChallengeLayer::ShowChallengeLayer(Size size) : Layer(size), arena_(WarfareData::share()) {
    after(0.2f, [this] { request(SocketRequestType::GetPvpData, {}, &ShowChallengeLayer::backSocketChallengData); });
}

void ShowChallengeLayer::backSocketChallengData(const Reply& reply) {
    // After a refusal the widget pointers stay null, and neither timer nor listeners start.
    if (arena_.backChallengeInfo(reply)) initUi();
}

void ShowChallengeLayer::initUi() {
    // One second comes off before the first drawing, so a reply of 600 is first shown as 599.
    countDownToAward();
    addStanding();
    addBand();
    addOpponents();
    showAll();
    refreshNotReadPVPReportNumber();

    // Started last, because tick and showAll use the widget pointers without testing them.
    every(1, [this] { tick(); });
    listen({DispatchMsgType::NewPvpReport}, [this] { refreshNotReadPVPReportNumber(); });
    listen({DispatchMsgType::PvpAwardChanged, DispatchMsgType::DailyReset}, [this] { showAll(); });
}

void ShowChallengeLayer::addStanding() {
    const TextStyle style = font(20).fitted(290);
    streak_ = &add(ui::label({}, style), inside(Anchor::TopLeft, {32, 20}));
    lastRank_ = &add(ui::label({}, style), inside(Anchor::TopLeft, {32, 50}));
    add(ui::label(tr("P_xcljsj"), font(18).colored(color::kSteel).fitted(260)),
        at(0.57f, 1, Anchor::Top).offset(0, -20));
    settlement_ = &add(ui::label({}, font(24).colored(color::kPaleYellow)), at(0.57f, 1, Anchor::Top).offset(0, -46));
    claimButton_ = &add(ui::button("secLVHealthBn02.png", tr("P_lqjl"), [this] { AwardBtn(); }),
                        inside(Anchor::TopRight, {26, 18}).named("claim"));
}

void ShowChallengeLayer::addBand() {
    auto& band = add(ui::frame("secLVtagBg.png", {kRowSize.width, 70}), inside(Anchor::Top, {0, 86}));
    const TextStyle style = font(20).fitted(280);
    used_ = &band.add(ui::label({}, style), at(0, 0.7f, Anchor::Left).offset(12, 0));
    left_ = &band.add(ui::label({}, style), at(0, 0.3f, Anchor::Left).offset(12, 0));

    const auto atkLogBtn = [] { present<PVPBattleLogListLayer>(z::kPopup); };
    logButton_ = &band.add(ui::button("secLVsBn01.png", tr("P_zdjl"), atkLogBtn, font(22).outlined()),
                           inside(Anchor::Right, {8, 0}).named("log"));

    const auto addCombatTimesBtn = [this] { confirm(tr("P_tips_2"), [this] { addCombatTimesTipsBtn(); }); };
    buyButton_ = &band.add(ui::button("secLVsBn01.png", tr("P_zj"), addCombatTimesBtn, font(22).outlined()),
                           leftOf(*logButton_, 10).named("buy"));
    // Takes the same place as the buy button. showStanding keeps exactly one of the two visible,
    // depending on the cool-down.
    clearButton_ = &band.add(ui::button(
                                 "secLVsBn01.png", tr("P_js"), [this] { dispelCDBtn(); }, font(22).outlined()),
                             leftOf(*logButton_, 10).named("clear"));
    // The caption and the countdown are children of the button, so they vanish with it.
    clearButton_->add(ui::label(tr("P_djs"), font(16).colored(color::kSteel).fitted(110)), at(0, 0.74f).offset(-62, 0));
    coolDown_ = &clearButton_->add(ui::label({}, font(24).colored(color::kRed)), at(0, 0.3f).offset(-62, 0));
}

void ShowChallengeLayer::addOpponents() {
    auto& header = add(ui::group({kRowSize.width, 30}), inside(Anchor::Top, {0, 158}));
    std::vector<ui::Column> captions = nameAndLevel(tr("M_mc"), tr("M_dj"));
    captions.push_back({tr("M_pm"), kRankColumn, 0.13f});
    captions.push_back({tr("P_pmjl"), kRewardColumn + 0.03f});
    ui::addColumns(header, captions, font(20).colored(color::kCyan));

    // Both callbacks read the model's list at call time, so a reload is enough to show a changed
    // list.
    opponents_ = &add(ui::table(
                          {kRowSize.width, header.box().bottom() - 14}, kRowSize.height + 6,
                          [this] { return static_cast<int>(arena_.challengeList().size()); },
                          [this](Node& cell, int index) { fillRow(cell, arena_.challengeList()[index]); }),
                      below(header));
}

void ShowChallengeLayer::fillRow(Node& cell, const ChallengeData& opponent) {
    // The player can be among the opponents; that row gets its own background and no attack
    // button.
    const bool own = opponent.id == Hero::getInstance().getHeroNumber();
    auto& row = cell.add(
        ui::rankRow(own ? "hdrank01-textbg.png" : "rankZaza-textbg.png", kRowSize, opponent.rank, kRankColumn,
                    nameAndLevel(utf8::withoutFormatCharacters(opponent.name), std::to_string(opponent.level))),
        centered());
    const auto explain = [reward = opponent.reward] { showRewardInfoBtn(reward); };
    auto& reward = row.add(GeneralMethod::createIconItem("secLVicon-01.png", kRewardPicture, 0, explain),
                           at(kRewardColumn, 0.5f).scaled(0.65f));
    row.add(ui::label(fmt::format("X{}", opponent.reward)), rightOf(reward, 6));
    if (own) return;
    // The button holds a copy of the opponent and does not rely on the list entry. Whether it is
    // enabled is settled only here, so the table must be reloaded when the attempts or the
    // cool-down change.
    row.add(ui::button("secLVrankAtkBn.png", [this, opponent] { goAtkBtn(opponent); }), at(0.92f, 0.5f).named("attack"))
        .setEnabled(arena_.getMyUsed() < arena_.getMyTotal() && arena_.getMyCD() <= 0);
}

void ShowChallengeLayer::showStanding() {
    const auto show = [](Label& label, std::string_view key, std::int64_t value) {
        label.setText(captioned(key, value));
    };
    show(*streak_, "P_lscs", arena_.getMyContinuous());
    show(*lastRank_, "P_sqpm", arena_.getMyLastRank());
    show(*used_, "P_yxcs", arena_.getMyUsed());
    // Widened to 64 bits before subtracting, so that extreme values cannot overflow. A total of 10
    // with 7 used shows 3.
    show(*left_, "L_sycs", std::int64_t{arena_.getMyTotal()} - arena_.getMyUsed());
    settlement_->setText(settlementText(arena_.getMyNextAwardTime()));
    coolDown_->setText(coolDownText(arena_.getMyCD()));
    clearButton_->setVisible(arena_.getMyCD() > 0);
    buyButton_->setVisible(arena_.getMyCD() <= 0);
    claimButton_->setEnabled(arena_.getMyIsCouldReceive());
}

void ShowChallengeLayer::showAll() {
    showStanding();
    opponents_->reload();
}

void ShowChallengeLayer::refreshNotReadPVPReportNumber() {
    // This method is public and can be called before the first reply has built the button.
    if (logButton_) GeneralMethod::updatePromptIcon(*logButton_, MailData::getInstance().getNotReadPVPReportNumber());
}

void ShowChallengeLayer::countDownToAward() {
    // Raising the value to at least 1 before subtracting stops the countdown at zero: 5 gives 4,
    // while 1 and 0 both give 0.
    arena_.setMyNextAwardTime(std::max(arena_.getMyNextAwardTime(), 1) - 1);
}

void ShowChallengeLayer::tick() {
    // Read before the decrement, so it is true just in the tick that goes from 1 to 0. The rows
    // are then reloaded once to enable the attack buttons, not every second.
    const bool coolDownEnds = arena_.getMyCD() == 1;
    arena_.setMyCD(std::max(arena_.getMyCD(), 1) - 1);
    countDownToAward();
    showStanding();
    if (coolDownEnds) opponents_->reload();
}

void ShowChallengeLayer::goAtkBtn(const ChallengeData& opponent) {
    // Without an arena army nothing is sent.
    if (!arena_.isHavePVPArmy()) {
        alert(tr("L_pvpTips_1"));
        return;
    }
    request(SocketRequestType::ChallengeInPvp, {{"targetId", opponent.id}},
            [this, opponent](const Reply& reply) { ChallengeReturnData(opponent, reply); });
}

void ShowChallengeLayer::ChallengeReturnData(const ChallengeData& opponent, const Reply& reply) {
    // Stands before the test of ok() so that the player gets this message even if the reply counts
    // as failed.
    if (reply.code() == kRanksChanged) alert(tr("P_tips_6"));
    if (!reply.ok()) return;
    // The result and the award are booked before any battle opens, so they do not depend on it
    // being watched.
    arena_.recordChallenge(reply.json());
    Hero::getInstance().addAward(reply["award"]);
    showAll();
    // A reply without a battle record has nothing to play, so a message naming the opponent takes
    // its place.
    if (reply["battleData"]["battleRecord"].isNull()) {
        alert(tr("L_pvpTips_2", {{"name", utf8::withoutFormatCharacters(opponent.name)}}));
    } else {
        openLiveBattle(GameOverType::Arena, reply.json(), {opponent.name, opponent.level});
    }
}

void ShowChallengeLayer::addCombatTimesTipsBtn() {
    const Hero& hero = Hero::getInstance();
    // The limit of the VIP level is tested before the gems, so a player who may not buy more is
    // not sent to the shop.
    if (!canBuyChallenge(arena_.getMyTotal(),
                         GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).pvpChallenge)) {
        alert(tr("P_tips_3"));
    } else if (hero.getHeroGems() < kChallengePrice) {
        openGemsShop();
    } else {
        request(GameOperateType::IncreasePvp, &ShowChallengeLayer::backCombatTimesData);
    }
}

void ShowChallengeLayer::backCombatTimesData(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // The price leaves the local gems only after the server has accepted, so a refusal needs no
    // refund.
    Hero::getInstance().updateGems(kChallengePrice, false);
    // The addition saturates, so a total at its upper limit stays there and does not wrap.
    arena_.setMyTotal(saturatingAdd(arena_.getMyTotal(), 1));
    showAll();
}

void ShowChallengeLayer::dispelCDBtn() {
    // The price quoted is that of the moment of the tap; dispelCDTipsBtn works it out again on
    // confirmation.
    confirm(tr("P_tips_4", {{"goldNum", coolDownPrice(arena_.getMyCD())}}), [this] { dispelCDTipsBtn(); });
}

void ShowChallengeLayer::dispelCDTipsBtn() {
    // The cool-down has run on under the question, and the server charges for what is left.
    const int dispelPrice = coolDownPrice(arena_.getMyCD());
    if (Hero::getInstance().getHeroGems() < dispelPrice) {
        alert(tr("L_bsbz"));
        return;
    }
    // The price is fixed with the request. The timer goes on lowering the cool-down until the
    // reply comes, and a price worked out then could be lower than the one checked here.
    request(GameOperateType::ClearPvpCD, {},
            [this, dispelPrice](const Reply& reply) { backdispelCDData(dispelPrice, reply); });
}

void ShowChallengeLayer::backdispelCDData(int price, const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    Hero::getInstance().updateGems(price, false);
    arena_.setMyCD(0);
    // The reload is needed here: tick reloads the rows only when it sees the cool-down at 1, which
    // setting it to 0 skips.
    showAll();
}

void ShowChallengeLayer::AwardBtn() {
    // The claim is tied to the box's cancel button, which bears the claim caption. The box is
    // presented apart from this layer, so guard wraps the callback that captures the layer.
    const auto AwardFunc =
        guard([this] { request(GameOperateType::RecPvpAward, &ShowChallengeLayer::receiveAwardComplete); });
    present(AlertBox::create({}, tr("L_pvptis", {{"waps", "\n"}, {"num", arena_.getMyLastRank()}})), z::kAlert)
        .setCancelString(tr("P_lqjl"))
        .setCancelCallback(AwardFunc);
}

void ShowChallengeLayer::receiveAwardComplete(const Reply& reply) {
    if (!accepted(reply)) return;
    Hero::getInstance().addAward(reply["award"], tr("L_gxndd"), true);
    // Clearing the flag lets showStanding disable the claim button. The opponents do not depend on
    // it, so they are not reloaded.
    arena_.setMyIsCouldReceive(false);
    showStanding();
}

}  // namespace game
