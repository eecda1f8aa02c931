// The player's record, tasks, chat, mail and the arena.

#include "alliance/UnionData.h"
#include "base/Gems.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "base/buildings/Jobs.h"
#include "base/rules/Saturate.h"
#include "battle/WarfareData.h"
#include "commander/Screens.h"
#include "commander/genes/GeneCopyData.h"
#include "commander/genes/GeneData.h"
#include "events/ActivityData.h"
#include "net/MsgDispatch.h"
#include "net/handlers/Handlers.h"
#include "production/Screens.h"
#include "shell/GameConfigData.h"
#include "shell/Listed.h"
#include "shell/TimeController.h"
#include "shell/rules/Text.h"
#include "social/chat/ChatData.h"
#include "social/mail/MailData.h"
#include "tasks/TasksData.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

constexpr int kDailyArenaChallenges = 5;
/// The "typeA" of the plan tasks that go on the HUD's strip whatever their row says.
constexpr int kStripTaskTypeA = 2;

// The reply may come without a "union", and then the alliance data stays untouched. The fortress
// is refreshed in both cases, after any new alliance data is in.
void onWorldChatRecord(const Reply& reply) {
    ChatData::getInstance().save_chat_record(reply["record"]);
    ActivityData::getInstance().setActivityData(reply["activity"]);
    if (reply.has("union")) UnionData::getInstance().initUnionGeneralData(reply["union"]);
    refreshAllianceFortress();
}

void onMonsterAddData(const Reply& reply) {
    Hero::getInstance().initHeroBuff(reply["buffValue"]);
    GeneData::getInstance().initEquipedGeneData(reply["gene"]);
}

// The amounts are matched by position, so their order must stay that of addData()'s argument. They
// are gains and not totals, and a resource that the reply leaves out counts as 0.
void onUpdateResource(const Reply& reply) {
    Hero::getInstance().addData({reply["getIron"].asInt(), reply["getOil"].asInt(), reply["getCrystal"].asInt(),
                                 reply["getVirus"].asInt(), reply["getInfect"].asInt()});
}

// Nothing is read from the reply: the client moves its own gap on by one day, for example from 2
// to 3. The price is cleared before the message, so listeners don't show the old one.
void onNextDayRegis(const Reply&) {
    Hero& hero = Hero::getInstance();
    hero.updateGapDays(saturatingAdd(hero.getRegisData().gapDays, 1));
    hero.getRegisData().price = 0;  // It was the price of yesterday's gap.
    post(DispatchMsgType::NewSignInDay);
}

// "getPower" is the gain and not the new total: 40 held and 5 received make 45. The time of the
// next gain is taken as the server gives it.
void onReceivePower(const Reply& reply) {
    Hero& hero = Hero::getInstance();
    hero.setPower(saturatingAdd(hero.getPower(), reply["getPower"].asInt()));
    TimeController::getInstence().setPowerTime(reply["nextGetPower"].asInt());
}

// Both values replace the old ones, so the message has to carry both: a missing member would set
// its value to 0.
void onUpdateBattlePower(const Reply& reply) {
    Hero::getInstance().setBattlePower(reply["battlePower"].asInt());
    Hero::getInstance().setMaxArmyNumber(reply["maxArmyNum"].asInt());
}

// The name is taken from the reply, so it changes once the server has accepted it and as the
// server spells it.
void onChangeName(const Reply& reply) {
    Hero::getInstance().setHeroNickName(reply["newName"].asString());
    Hero::getInstance().spendProcess(reply["spend"], kUnknownItem);
}

void onBuyGoods(const Reply& reply) {
    const int price = reply["spend"].asInt();
    // addAward() also returns the text of what was awarded, which the gem record below needs, so
    // the award has to be booked before the charge. "spend" is a plain number here, unlike the
    // member that spendProcess() takes.
    const std::string goods = Hero::getInstance().addAward(reply["award"]);
    // The shown text holds joiners and no-break spaces that keep each name whole on screen; the record wants none.
    chargeGems(price, "购买商品" + asWritten(goods));
}

// Starts the new day on the client without reading the message, which is why its row says Always.
// The counters are reset first and the message is posted last, so that screens redraw from the new
// values.
void onDailyReset(const Reply&) {
    GeneCopyData::getInstance().resetTimes = 0;
    Hero& hero = Hero::getInstance();
    hero.setBuyPowerToday(0);
    hero.setLuckyDrawToday(0);
    hero.setExPrestigeToday(0);
    WarfareData::share().setMyTotal(kDailyArenaChallenges);
    WarfareData::share().setMyUsed(0);
    post(DispatchMsgType::DailyReset);
}

void onDailyTaskComplete(const Reply& reply) {
    TasksData::getInstance().updateTasksProgress(reply["type"].asInt(), reply["code"].asInt(), reply["times"].asInt(),
                                                 true);
}

void onDailyTaskProgress(const Reply& reply) {
    // The tasks are loaded before the server's progress is applied, so that the progress has tasks
    // to land on.
    TasksData::getInstance().loadTasksDataFromFiles();
    TasksData::getInstance().updateTasksData(reply["process"]);
}

// Each finished plan task raises the count of unclaimed ones, but not each goes on the HUD's
// strip. A task with "typeA" 2 goes there without a look at its row; for any other, the row's main
// flag decides. The strip is redrawn after the finished task is stored.
void onPlanTaskComplete(const Reply& reply) {
    const int typeA = reply["typeA"].asInt();
    const int typeB = reply["typeB"].asInt();
    const int code = reply["code"].asInt();
    TasksData::getInstance().increaseNotRecNormalTask(1);
    if (typeA == kStripTaskTypeA || GameConfigData::getInstance().getFixedPlanMissionData(typeA, typeB, code).main) {
        TasksData::getInstance().initDoneNormalTasksData(typeA, typeB, code);
        hud::initMainTaskUI(true, true);
    }
}

void onCloseNewbieGuide(const Reply&) {
    NewbieGuideManager::completeNewGuide();
}

// Serves both the settlement and the reset of the arena. The current rank is kept as the last one,
// so this must run before a new rank is stored.
void onArenaSettled(const Reply& reply) {
    WarfareData& arena = WarfareData::share();
    arena.setMyNextAwardTime(reply["nextAwardTime"].asInt());
    arena.setMyLastRank(arena.getMyRank());
    arena.setMyIsCouldReceive(true);
    post(DispatchMsgType::PvpAwardChanged);
}

void onUpdateAllData(const Reply& reply) {
    Hero::getInstance().initPersonalData(reply.json());
}

// The raw text is handed on, not the parsed JSON, so the row says Always and text that is no JSON
// gets here too.
void onChat(const Reply& reply) {
    ChatData::getInstance().save_chat_info(reply.text());
}

// Mails, battle reports and arena reports come in different layouts. Each push therefore needs its
// own EMailData reader and its own receive call, here and in the two handlers below.
void onNewEmail(const Reply& reply) {
    MailData::getInstance().receiveNewEmail(EMailData::fromMailPush(reply.json()));
}

void onNewReport(const Reply& reply) {
    MailData::getInstance().receiveNewReport(EMailData::fromReportRow(reply.json()));
}

void onNewPvpReport(const Reply& reply) {
    MailData::getInstance().receiveNewPvpReport(EMailData::fromPvpRow(reply.json()));
}

using enum ReplyHandler::When;

// Some rows point to functions that live with their screens and are called with the same reply. A
// row's condition is the only check made before the call, so a handler under Parsed or Always has
// to cope with a refusal itself.
constexpr ReplyHandler kHandlers[] = {
    {"updateAllData", Success, onUpdateAllData},
    {"worldChatRecord", Success, onWorldChatRecord},
    {"monsterAddData", Success, onMonsterAddData},
    {"updateResource", Parsed, onUpdateResource},
    {"nextDayRegis", Success, onNextDayRegis},
    {"receivePower", Success, onReceivePower},
    {"updateBattlePower", Parsed, onUpdateBattlePower},
    {"changeName", Success, onChangeName},
    {"buyGoods", Success, onBuyGoods},
    {"completeCreate", Parsed, receiveFinishedJob},
    {"repairMonster", Parsed, receiveCure},
    {"exchangePrestige", Parsed, receivePrestigeExchanged},
    {"upgradeCaptain", Parsed, receiveCommandUpgraded},
    {"resetGeneCopy", Parsed, receiveGeneCopyReset},
    {"serverResetEveryDay", Always, onDailyReset},
    {"dailyMissionComplete", Success, onDailyTaskComplete},
    {"dailyMisProgress", Success, onDailyTaskProgress},
    {"planMissionComplete", Success, onPlanTaskComplete},
    {"closeNewbieGuide", Always, onCloseNewbieGuide},
    {"chat", Always, onChat},
    {"newEmail", Success, onNewEmail},
    {"newReport", Success, onNewReport},
    {"newPvpReport", Success, onNewPvpReport},
    {"pvpAccountComplete", Success, onArenaSettled},
    {"serverResetPvp", Success, onArenaSettled},
};

}  // namespace

// indexHandlers() takes this table first, so on a repeated name its row would win over the other
// three tables.
std::span<const ReplyHandler> playerHandlers() {
    return kHandlers;
}

}  // namespace game
