/*
 * Turns the player's choice into a request for one of the four production queues and applies it
 * once the server has accepted. Each order function packs its fields and hands them, with a
 * handler for the reply, to one shared sender that checks the queue's room first. On acceptance
 * the handler starts the countdown, books what the order changes and then redraws the screens.
 * Handlers run after the order function has returned, so they capture by value and look the
 * singletons up again.
 */
#include "production/orders/Orders.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Saturate.h"
#include "net/SocketChat.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "production/Screens.h"
#include "production/rules/EffectStruct.h"
#include "production/rules/MonsterReformStruct.h"
#include "production/rules/ProductionRules.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/Tokens.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

TimeController& timers() {
    return TimeController::getInstence();
}

/// Sends an order to a queue that holds `queued` orders.
bool place(std::size_t queued, SocketRequestType type, const Json& order, ReplyCallback onReply) {
    const Hero& hero = Hero::getInstance();
    // `queued` counts the running order too: with a `waitNum` of 2, queues of 0, 1 and 2 orders
    // pass and one of 3 is refused.
    if (!queueHasRoom(queued, GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).waitNum)) {
        alert(tr("L_ddym"));
        return false;
    }
    Json body{{"heroId", hero.getHeroNumber()}};
    // The sender's own result is handed on. Research passes it to its caller; the other three
    // orders drop it.
    return SocketChat::getInstance().sendInfoToServer(type, body.merge(order), std::move(onReply));
}

// Call it after the countdown and the payment are booked, so that what it redraws can show both.
void showNewOrder(BuildingType building, int coordinate) {
    refreshProductionStocks();
    refreshQueuePane();
    showBuildingQueue(building, coordinate);
    refreshProductionTip(building, coordinate);
}

}  // namespace

// `line` picks the queue, goes to the server as the factory's position and names the building to
// redraw. The capture copies the whole row although `monster` is a reference, so the caller's row
// may be gone when the reply comes.
void orderMonsters(const MonsterConfigStuct& monster, int line, int number) {
    const Json order{{"type", monster.type}, {"level", monster.level}, {"factorPos", line}, {"number", number}};
    place(timers().getCreatingMonsterNumber(line), SocketRequestType::MonsterCreate, order, [=](const Reply& reply) {
        if (!accepted(reply, Success::Negative)) return;
        const int seconds = reply["needTime"].asInt();
        // The record is filled by position and takes `seconds` twice. Its order differs from that
        // of the reform and prop records, so these lines are not interchangeable.
        timers().monsterPushback({reply["id"].asInt(), monster.type, monster.level, seconds, number, line, seconds},
                                 false);
        Hero::getInstance().supData(monster.cost() * number);
        showNewOrder(BuildingType::BiologicalFactory, line);
        NewbieGuideManager::showNewGuide(GuideStep::Monster_3);
    });
}

void orderReform(const MonsterReformStruct& reform, int number) {
    const Json order{{"type", reform.type}, {"level", reform.level}, {"number", number}};
    place(timers().getMonReformTimeStruVec().size(), SocketRequestType::MonsterUpgrade, order, [=](const Reply& reply) {
        if (!accepted(reply, Success::Negative)) return;
        const int seconds = reply["needTime"].asInt();
        timers().monRefPushback({reply["id"].asInt(), reform.type, reform.level, seconds, seconds, number}, false);
        Hero::getInstance().supData(reform.cost() * number);
        // A reform uses up monsters of the level below: 5 reforms to level 3 remove 5 of level 2.
        MonsterCreateData::getInstance().eraseMonster(reform.type, reform.level - 1, number);
        showNewOrder(BuildingType::BioengineeredPlant, 0);
    });
}

void orderProps(const EffectStruct& recipe, int number) {
    const Json order{{"type", recipe.type}, {"code", recipe.code}, {"number", number}};
    place(timers().getEffTimeSturctVec().size(), SocketRequestType::PropsCreate, order, [=](const Reply& reply) {
        if (!accepted(reply)) return;
        const int seconds = reply["needTime"].asInt();
        timers().effPushback({reply["id"].asInt(), recipe.type, recipe.code, seconds, seconds, number}, false);
        // Widened before the multiplication: 50,000,000 infect for 100 pieces is 5,000,000,000,
        // more than an int holds. The badge count below stays an int and stops at its limit
        // instead.
        Hero::getInstance().updateInfect(std::int64_t{recipe.needInfect} * number, false);
        Hero::getInstance().updateMaterial(kHonourBadgeCode, kHonourBadgeType,
                                           saturatingMultiply(recipe.needHonor, number), false);
        showNewOrder(BuildingType::ModulationStation, 0);
    });
}

bool orderResearch(ResearchType type, int level) {
    // The request carries the present level while the local record gets the one being reached: a
    // `level` of 3 is sent as 3 and recorded as 4.
    const auto start = [type, next = saturatingAdd(level, 1)](const Reply& reply) {
        if (accepted(reply)) {
            const int seconds = reply["needTime"].asInt();
            // Must be read before the push below. Afterwards the queue is never empty, and the
            // research would be recorded as queued even when it runs.
            const bool runsAtOnce = timers().getLabTimeStructVec().empty();
            LabResearchData& research = LabResearchData::getInstance();
            research.updateHeroData(type, next);
            research.createPlayerData(type, runsAtOnce ? ResearchState::Running : ResearchState::Queued, next, seconds,
                                      reply["completeTime"].asInt());
            timers().LabPushback({type, seconds, seconds}, false);
            research.moveDataToBegin(type);
            refreshProductionTip(BuildingType::Laboratory);
        }
        // After a refusal too, which gives the row its button back.
        refreshResearchPane();
    };
    return place(timers().getLabTimeStructVec().size(), SocketRequestType::Research, {{"type", type}, {"level", level}},
                 start);
}

}  // namespace game
