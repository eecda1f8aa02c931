/*
 * Describes each kind of queued order as a job: the data to send, the time left, and what to do
 * when it is finished or cancelled. Props, breeding and reforms share orderJob and add their own
 * cancel step, while research is identified by its type instead of an id. A cancel step takes the
 * refund from the reply, removes the countdown with it, and only then refreshes what is on screen.
 */
#include "production/orders/OrderJobs.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "production/LabResearchData.h"
#include "production/ProductRows.h"
#include "production/Screens.h"
#include "shell/TimeController.h"
#include "shell/kit/Buttons.h"

namespace game {
namespace {

TimeController& timers() {
    return TimeController::getInstence();
}

// The amounts go in by position: iron, oil, crystal, virus, infect.
ResourcesData refundIn(const Reply& reply) {
    return {reply["getIron"].asInt64(), reply["getOil"].asInt64(), reply["getCrystal"].asInt64(),
            reply["getVirus"].asInt64(), reply["getInfect"].asInt64()};
}

/// All but how it is cancelled.
Job orderJob(CreateJobType type, ProductionQueueKind kind, int id, int (TimeController::*timeOf)(int) const) {
    // Callbacks keep the id, not the order, and look the time up again at each call. `timeOf`
    // selects the getter for the queue's kind. The caller must fill in `cancel`, which is left
    // empty here.
    return {.type = type,
            .data = {{"heroId", Hero::getInstance().getHeroNumber()}, {"autoId", id}},
            .purchaseName = "马上完成生产",
            .remaining = [id, timeOf] { return (timers().*timeOf)(id); },
            .finish = [id, kind] { timers().setCreateObjZero(id, kind); },
            .cancel = {}};
}

// Call it after the countdown is erased: the queue pane rebuilds its rows from the countdowns and
// would otherwise show the cancelled order again.
void showCancelled(BuildingType building, int coordinate) {
    refreshQueuePane();
    refreshProductionTip(building, coordinate);
}

}  // namespace

Job propsJob(const EffectTimeStrcut& order) {
    Job job = orderJob(CreateJobType::Prop, ProductionQueueKind::Prop, order.id, &TimeController::getEffTime);
    job.cancel = [order](const Reply& reply) {
        // Honour badges are not part of ResourcesData, so they are read from the reply separately.
        timers().eraseEffTimeByID(order.id, reply["getHonor"].asInt(), refundIn(reply).getInfect());
        showCancelled(BuildingType::ModulationStation, 0);
    };
    return job;
}

Job breedingJob(const MonsterTimeStruct& order) {
    Job job = orderJob(CreateJobType::MonsterCreation, ProductionQueueKind::MonsterCreation, order.id,
                       &TimeController::getMonsterTime);
    job.cancel = [order](const Reply& reply) {
        const ResourcesData refund = refundIn(reply);
        timers().eraseMonsterTimeByID(order.id, refund.getIron(), refund.getOil(), refund.getCrystal(),
                                      refund.getVirus());
        // The line tells which of the factories has its tip refreshed; the prop and reform queues
        // pass 0.
        showCancelled(BuildingType::BiologicalFactory, order.line);
    };
    return job;
}

Job reformJob(const MonReformTimeStruct& order) {
    Job job = orderJob(CreateJobType::MonsterReform, ProductionQueueKind::MonsterReform, order.id,
                       &TimeController::getMonsterReformTime);
    job.cancel = [order](const Reply& reply) {
        const ResourcesData refund = refundIn(reply);
        // Besides the resources, a cancelled reform hands over the reply's number of monsters,
        // since those were part of its price.
        timers().eraseMonRefTimeByID(order.id, refund.getIron(), refund.getOil(), refund.getCrystal(),
                                     refund.getVirus(), reply["getMonster"].asInt());
        showCancelled(BuildingType::BioengineeredPlant, 0);
    };
    return job;
}

// Also restores the research data for this type once the countdown is gone, and refreshes the
// research pane in place of the queue pane.
Job researchJob(ResearchType type) {
    const auto cancel = [type](const Reply& reply) {
        const ResourcesData refund = refundIn(reply);
        timers().eraseLabStructByType(type, refund.getIron(), refund.getOil(), refund.getCrystal(), refund.getVirus(),
                                      refund.getInfect());
        LabResearchData::getInstance().recoverPlayerData(type);
        refreshResearchPane();
        refreshProductionTip(BuildingType::Laboratory);
    };
    return {.type = CreateJobType::Research,
            .data = {{"heroId", Hero::getInstance().getHeroNumber()}, {"type", type}},
            .purchaseName = "研究马上完成",
            .remaining = [type] { return timers().getLabTimeStruct(type).remainTime; },
            .finish = [type] { timers().setLaboratoryCompleted(type); },
            .cancel = cancel};
}

void addJobButtons(Node& row, const Owner& pane, const Job& job, bool running) {
    // The job is copied into the handler, so the caller's may be a temporary. The pane is held by
    // reference and must outlive the row.
    row.add(ui::button("secLVdel.png", [&pane, job] { askToCancel(pane, job); }),
            productRows::buttonSlot(1).named("cancelItem"));
    // A waiting order leaves slot 0 empty, and its cancel button stays in slot 1 as in every other
    // row.
    if (running) {
        row.add(ui::button("secLVspUp.png", [&pane, job] { askToFinishNow(pane, job); }),
                productRows::buttonSlot(0).named("completeItem"));
    }
}

}  // namespace game
