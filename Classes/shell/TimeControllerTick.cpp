// The second's tick, and what happens when a countdown ends.

#include <algorithm>
#include <array>

#include "alliance/Screens.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "commander/Screens.h"
#include "net/SocketChat.h"
#include "production/EffectMakeData.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "production/Screens.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "shell/kit/Dialogs.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"
#include "world/Screens.h"

namespace game {
namespace {

/// What a level of the command centre opens up.
struct UnlockNotice {
    // Compared for equality with the level just reached, so level 4 finds no entry and adds no
    // notice.
    int level;
    std::string_view textKey;
};
constexpr std::array<UnlockNotice, 4> kUnlockNotices{{{3, "L_kfgry"}, {5, "L_kfsys"}, {6, "L_kfck"}, {7, "L_kftjs"}}};

// Generic, so it serves the different record types as long as they have a remainTime. Zero already
// counts as run out.
constexpr auto hasRunOut = [](const auto& countdown) { return countdown.remainTime <= 0; };

/// Takes the matching records off a list before any of them completes: screens that a completion refreshes read it.
template <class Record, class Matches>
std::vector<Record> take(std::vector<Record>& list, Matches matches) {
    std::vector<Record> taken;
    // The predicate runs over the list twice, once to copy and once to erase, so it must give the
    // same answer both times. The records taken keep their order.
    std::ranges::copy_if(list, std::back_inserter(taken), matches);
    std::erase_if(list, matches);
    return taken;
}

// The level is read off the building, so this must run after the level has been raised. A command
// centre that has just reached 5 gets a second line from L_kfsys; at 4, or for another building
// type, there is one line.
std::string upgradeNotice(const BuildingData& building) {
    std::string text = tr("L_jzsj", {{"name", building.getBuildingName()}, {"level", building.getLevel()}});
    const auto* unlock = std::ranges::find(kUnlockNotices, building.getLevel(), &UnlockNotice::level);
    if (building.getBuildingType() == BuildingType::CommandCenter && unlock != kUnlockNotices.end()) {
        text += '\n' + tr(unlock->textKey);
    }
    return text;
}

void complete(const BuildingPtr& building) {
    constexpr int kBeyondAnyTable = 1'000;
    // The cap keeps both additions far from integer overflow. A building at 4 becomes level 5 and
    // is handed the data for reaching 6, because the table is asked by the level to be reached.
    const int level = std::min(building->getLevel(), kBeyondAnyTable) + 1;
    building->setResData(BuildingData::getNextUpdateData(building->getBuildingType(), level + 1));
    building->setLevel(level);

    // A construction that was under way at login is on the player's list already.
    Hero& hero = Hero::getInstance();
    // Level 1 here means the building stood at 0, so it is a new construction. The look-up by
    // autoID keeps it from being listed twice.
    if (level == 1 && !hero.getBuildingUpdateData(building->getAutoID())) hero.buildingPushBack(building);

    refreshBuildingScreen(building);
    toast(upgradeNotice(*building));
}

void complete(const MonsterTimeStruct& order) {
    // The player's stock changes before the refreshes, so that they run on the new data. The other
    // completions of orders keep the same sequence.
    MonsterCreateData::getInstance().updatePlayerMonsterVec(order.monsterType, order.level, order.number);
    refreshQueuePane();
    toast(tr("L_scwc", {{"name", MonsterCreateData::getMonsterName(order.monsterType, order.level)}}));
    // A creation order knows its production line and passes it on; the reform, effect and research
    // orders pass 0.
    refreshProductionTip(BuildingType::BiologicalFactory, order.line);
}

void complete(const MonReformTimeStruct& order) {
    MonsterCreateData::getInstance().updatePlayerMonsterVec(order.monsterType, order.level, order.number);
    refreshQueuePane();
    toast(tr("L_gwgzwc", {{"name", MonsterCreateData::getMonsterName(order.monsterType, order.level)}}));
    refreshProductionTip(BuildingType::BioengineeredPlant, 0);
}

void complete(const EffectTimeStrcut& order) {
    // Mind the argument order: updateMaterial takes the code before the type, getEffectName below
    // takes the type before the code.
    Hero::getInstance().updateMaterial(order.goodsCode, order.goodsType, order.number, true);
    refreshOwnedCounts();
    refreshQueuePane();
    toast(tr("L_tjwc", {{"name", tr(EffectMakeData::getEffectName(order.goodsType, order.goodsCode))}}));
    refreshProductionTip(BuildingType::ModulationStation, 0);
}

void complete(const LabTimeStruct& order) {
    LabResearchData::getInstance().updatePlayerDataVec(order.researchType);
    refreshResearchPane();
    toast(tr("L_yjwc", {{"name", tr(LabResearchData::getLabName(order.researchType))}}));
    refreshProductionTip(BuildingType::Laboratory, 0);
}

void complete(const MarchMissionTimeStruct& march) {
    // The troops are updated by missionId while the mission is still on record; erasing it comes
    // second.
    HeroTroopsData::getInstance().updatePlayerMonster(march.missionId);
    MissionData::getInstance().eraseMission(march.missionId);
    toast(tr("L_Bddd"));
}

template <class Record, class Matches>
void completeEach(std::vector<Record>& list, Matches matches) {
    // The loop runs over a separate vector, so a completion may change the list without upsetting
    // the iteration. The record type selects the overload of complete.
    for (const Record& record : take(list, matches)) complete(record);
}

}  // namespace

// Each step takes one second off its queue, so this has to be called once a second. An empty queue
// is skipped together with its screen refreshes.
void TimeController::updateTime() {
    if (!buildingTimes_.empty()) tickBuildings();
    if (!creations_.empty()) tickCreations();
    if (!reforms_.empty()) tickReforms();
    if (!props_.empty()) tickProps();
    if (!research_.empty()) tickResearch();
    if (!marches_.empty()) tickMarches();
    if (!garrisons_.empty()) tickGarrisons();
    if (!gains_.empty()) tickGains();
    if (powerTime_ > 0) tickEnergy();
    if (!attacks_.empty()) tickAttacks();
}

void TimeController::tickBuildings() {
    spendOnEach(buildingTimes_, 1);
    for (const TimeStruct& countdown : take(buildingTimes_, hasRunOut)) {
        // The look-up may yield null; then nothing completes, but the id is still forgotten.
        // Forgetting comes after completion, as the look-up needs the same id.
        if (const BuildingPtr building = upgradingBuilding(countdown.autoID)) complete(building);
        forgetBuilding(countdown.autoID);
        refreshBuildings();
    }
    refreshUpgradeBars();
}

void TimeController::tickCreations() {
    spendOnLines(creations_, 1);
    completeEach(creations_, hasRunOut);
}

void TimeController::tickReforms() {
    // Only the order at the front is worked on. When it ends it is erased and the next moves up,
    // losing its first second on the following tick: orders of 5 and 8 seconds take 13 ticks
    // together.
    spendTime(reforms_.front(), 1);
    completeEach(reforms_, hasRunOut);
}

void TimeController::tickProps() {
    spendTime(props_.front(), 1);
    completeEach(props_, hasRunOut);
}

void TimeController::tickResearch() {
    spendTime(research_.front(), 1);
    completeEach(research_, hasRunOut);
}

void TimeController::tickMarches() {
    spendOnEach(marches_, 1);
    // A march that runs out in another state stays on the list, since its time alone does not mean
    // that the troops are home.
    completeEach(marches_, [](const auto& march) { return march.state == MarchState::Returning && hasRunOut(march); });
}

void TimeController::tickGarrisons() {
    for (auto& garrison : garrisons_) {
        // Garrisons in other states keep their time, and none is removed here.
        if (garrison.state == UnionGarrisionStruct::OnTheWay) spendTime(garrison, 1);
    }
    refreshGarrisonTimes();
}

void TimeController::tickGains() {
    spendOnEach(gains_, 1);
    std::erase_if(gains_, hasRunOut);
}

void TimeController::tickEnergy() {
    --powerTime_;
    refreshEnergyCountdown(powerTime_);
    // The request goes out once per countdown: at zero updateTime no longer calls this until
    // powerTime_ is set again.
    if (powerTime_ == 0) SocketChat::getInstance().sendInfoToServerWithAuto(SocketRequestType::ReceivePower);
}

void TimeController::tickAttacks() {
    spendOnEach(attacks_, 1);
    refreshIncomingAttacks();
    std::erase_if(attacks_, hasRunOut);
}

void TimeController::setTimeToZero(BuildingType type, int coordinate) {
    const auto countdown = std::ranges::find_if(buildingTimes_, [&](const TimeStruct& time) {
        return time.buildingType == type && time.coordinate == coordinate;
    });
    // Without a matching countdown nothing completes and only the bars are redrawn.
    if (countdown == buildingTimes_.end()) return refreshUpgradeBars();
    countdown->remainTime = 0;
    tickBuildings();
}

void TimeController::setLaboratoryCompleted(ResearchType type) {
    // The order completes wherever it stands in the queue and whatever time it has left, through
    // the same path as one that ran out.
    completeEach(research_, [type](const LabTimeStruct& order) { return order.researchType == type; });
}

void TimeController::setCreateObjZero(int id, ProductionQueueKind kind) {
    // Matches by id alone, so remainTime plays no part; `kind` decides which queue is searched. An
    // id that is not found completes nothing, yet the pane is still refreshed.
    const auto isTheOrder = [id](const auto& order) { return order.id == id; };
    switch (kind) {
        case ProductionQueueKind::Prop: completeEach(props_, isTheOrder); break;
        case ProductionQueueKind::MonsterCreation: completeEach(creations_, isTheOrder); break;
        case ProductionQueueKind::MonsterReform: completeEach(reforms_, isTheOrder); break;
    }
    refreshQueuePane();
}

}  // namespace game
