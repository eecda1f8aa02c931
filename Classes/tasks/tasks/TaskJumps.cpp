/*
 * Leads the player from a task to the place where it is done and leaves a banner there that names
 * the task. Plan tasks go through gotoPlanTask, which picks the place from typeA, typeB and code
 * and returns the suffix of the banner's text. Daily tasks look up their type and code in
 * kDailyJumps, whose rows hold a function that opens the place and a gate on the commander's
 * level. The two entry points differ in order: the plan one closes the tasks screen last, the
 * daily one first.
 */
#include "tasks/tasks/TaskJumps.h"

#include <algorithm>

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Construction.h"
#include "base/rules/Progression.h"
#include "battle/Screens.h"
#include "commander/Screens.h"
#include "production/MonsterCreateData.h"
#include "shell/GameConfigData.h"
#include "shell/kit/GlobalTipsSprite.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/TasksData.h"
#include "tasks/tasks/TasksLayer.h"

namespace game {
namespace {

constexpr int kUnionScreenZ = 11;
/// Over the newbie guide.
constexpr int kPlanBannerZ = 120;

// Does nothing when no tasks screen is open.
void closeTasks() {
    if (auto* screen = TasksLayer::getInstance()) screen->close();
}

void showBanner(std::string text, int zOrder) {
    auto banner = std::make_unique<GlobalTipsSprite>("tipsTextLBg.png");
    // The height is read while the pointer still owns the banner. The next line moves it into the
    // scene, after which only the reference returned by add may be used.
    const Vec2 position = VisibleRect::bottom() + Vec2{0, banner->height()};
    runningScene().add(std::move(banner), atPoint(position).z(zOrder).named("taskBanner")).setTaskMsg(std::move(text));
}

// Plan tasks

void jumpToLayer(const BuildingPtr& building) {
    openBuilding(building, BuildingView::PointAtUpgrade);
}

// Any other typeB opens nothing here, but gotoPlanTask still returns 0 for it, so its banner
// appears all the same.
void gotoPlayerTask(int typeB) {
    if (typeB == kRaidTask || typeB == kLevelTask) hud::jumpToWorldMapLayer();
    if (typeB == kStoryTask) openCurrentChapter();
    if (typeB == kPrestigeTask || typeB == kMedalRankTask) openCommander(CommanderTab::Info, z::kAlert);
}

void gotoBreeding() {
    auto factories = Hero::getInstance().getBuildingByType(BuildingType::BiologicalFactory);
    // Factories below level 1 are dropped and the last of the others opens. If none is left,
    // nothing opens, though the banner still explains the task.
    std::erase_if(factories, [](const BuildingPtr& factory) { return factory->getLevel() < 1; });
    if (!factories.empty()) openBuilding(factories.back(), BuildingView::Function);
}

void gotoConstruction(BuildingType type) {
    if (standsOnResourceField(type)) return hud::jumpToResourceLayer();
    const BuildingPtr begun = Hero::getInstance().getDataByType(type);
    // A building that already exists in the data is shown as it is. Otherwise a new one is
    // created, with 0 standing in where unlockLevel gives no value.
    jumpToLayer(begun ? begun : Hero::createNewBuilding(type, unlockLevel(type, 0).value_or(0)));
}

/// Returns the last digit of the explanation's key: 1 for something to build anew, 0 otherwise, none for no such task.
std::optional<int> gotoBuildingTask(int typeB, int code) {
    const BuildingType type = taskBuilding(typeB);
    // Breeding is tested before the building type, so it does not depend on what taskBuilding
    // returns for it. The command center is tested before the code, so its tasks return 0 even
    // when the code is 1.
    if (typeB == kBreedingTask) {
        gotoBreeding();
    } else if (type == BuildingType::None) {
        return std::nullopt;
    } else if (type == BuildingType::CommandCenter) {
        jumpToLayer(CommandCenterData::shared());
    } else if (code == 1) {
        gotoConstruction(type);
        return 1;
    } else {
        jumpToLayer(Hero::getInstance().getCloseToBuild(type));
    }
    return 0;
}

// No value means that nothing was opened, and gotoFulfilTaskLayer then shows no banner. Output
// tasks are accepted only for a typeB from 1 to 3.
std::optional<int> gotoPlanTask(const NormalTasksStruct& task) {
    if (task.typeA == kBuildingTasks) return gotoBuildingTask(task.typeB, task.code);
    if (task.typeA == kPlayerTasks) {
        gotoPlayerTask(task.typeB);
    } else if (task.typeA == kOutputTasks && task.typeB >= 1 && task.typeB <= 3) {
        hud::jumpToResourceLayer();
    } else {
        return std::nullopt;
    }
    return 0;
}

// A typeA of 3, a typeB of 2 and a suffix of 0 give the key T_explain_3_2_0. The condition goes
// into the text unchanged, except for breeding: there it holds a monster's type, level and number,
// and the first two are turned into a name.
std::string explanation(const NormalTasksStruct& task, int suffix) {
    const std::string key = fmt::format("T_explain_{}_{}_{}", task.typeA, task.typeB, suffix);
    const std::string condition =
        GameConfigData::getInstance().getFixedPlanMissionData(task.typeA, task.typeB, task.code).comCondition;
    if (task.typeA != kBuildingTasks || task.typeB != kBreedingTask) return tr(key, {{"num", condition}});

    const auto [type, level, number] = conditionNumbers(condition);
    return tr(key, {{"name", MonsterCreateData::getMonsterName(type, level)}, {"num", number}});
}

// Daily tasks

void jumpToMonsterCreateLayer() {
    const auto factories = Hero::getInstance().getBuildingByType(BuildingType::BiologicalFactory);
    if (factories.empty()) return;
    // Finds the first factory whose level is not below that of the next one. Levels 1, 3, 2 give
    // the 3, and 2, 2, 5 give the first 2. Where levels only rise, as in 1, 2, 3, or there is a
    // single factory, the search finds nothing and the last one opens.
    const auto peak = std::ranges::adjacent_find(factories, std::greater_equal(), &BuildingData::getLevel);
    openBuilding(peak == factories.end() ? factories.back() : *peak, BuildingView::Function);
}

void jumpToResearchLayer() {
    openBuilding(Hero::getInstance().getDataByType(BuildingType::Laboratory), BuildingView::Function);
}

void jumpToHeroBuildingLayer() {
    openCommander(CommanderTab::Buildings, z::kBuilding + 1);
}

void jumpToGeneLayer() {
    openGenes();
}

void jumpToGeneCopyLayer() {
    openGenes(GeneTab::Dungeon);
}

void jumpToWenyiDaTingLayer() {
    openWarCenter(z::kScreen + 1);
}

void jumpToUnionCopyLayer() {
    openUnionDungeon(kUnionScreenZ);
}

void jumpToUnionShopLayer() {
    openUnionShop(kUnionScreenZ);
}

void jumpToUnionDonateLayer() {
    openUnionTechnologies(kUnionScreenZ);
}

/// The commander's level that a place needs, and how a lower one is turned away.
struct Gate {
    int level = 0;
    // Called only when the commander is below `level`, so a gate with a level above 0 must set it.
    void (*refuse)() = nullptr;
};

// Used by both the gate and its message, so that the level shown is the level tested.
constexpr int kResearchLevel = 5;
constexpr Gate kResearchGate{kResearchLevel, [] {
                                 alert(tr("L_jzxz", {{"name", tr("J_sys")}, {"level", kResearchLevel}}));
                             }};
constexpr Gate kGeneGate{kGeneSystemLevel, [] { alert(tr("L_jykf"), z::kHud); }};
constexpr Gate kArenaGate{10, [] { toast(tr("L_pvpkqdj")); }};

struct DailyJump {
    int type;
    int code;
    void (*open)();
    Gate gate{};
};

// Must equal the type of the alliance rows in kDailyJumps.
constexpr int kAllianceCategory = 4;

// Each pair of type and code has one row. A row without a gate gets level 0 and is open from the
// start.
constexpr DailyJump kDailyJumps[] = {
    {1, 1, jumpToMonsterCreateLayer},
    {1, 2, jumpToHeroBuildingLayer},
    {1, 3, jumpToResearchLayer, kResearchGate},
    {1, 4, jumpToGeneLayer, kGeneGate},
    {2, 1, hud::jumpToWorldMapLayer},
    {2, 2, openCurrentChapter},
    {2, 3, jumpToGeneCopyLayer, kGeneGate},
    {2, 4, hud::jumpToWorldMapLayer},
    {2, 5, jumpToWenyiDaTingLayer, kArenaGate},
    {3, 1, jumpToHeroBuildingLayer},
    {3, 2, [] { openGemsShop(z::kBuilding); }},
    {3, 3, [] { openSuperDraw(z::kBuilding); }},
    {3, 4, [] { openItemShop(z::kBuilding); }},
    {4, 1, jumpToUnionCopyLayer},
    {4, 2, hud::jumpToWorldMapLayer},
    {4, 3, jumpToUnionShopLayer},
    {4, 4, jumpToUnionDonateLayer},
    {4, 5, jumpToUnionCopyLayer},
};

}  // namespace

void gotoFulfilTaskLayer(const NormalTasksStruct& task) {
    if (const auto suffix = gotoPlanTask(task)) showBanner(explanation(task, *suffix), kPlanBannerZ);
    // The task may live in the handler of a row on this screen (see
    // TasksLayer::createNormalTaskSpr), so it is read before the screen closes.
    closeTasks();
}

void gotoFulfilDailyTask(int type, int code) {
    closeTasks();
    const auto* jump =
        std::ranges::find_if(kDailyJumps, [&](const DailyJump& row) { return row.type == type && row.code == code; });
    // Without an alliance the whole category leads to the hub, whatever the code. A pair that has
    // no row opens nothing but still gets its banner.
    if (type == kAllianceCategory && !UnionData::getInstance().hasUnion()) {
        openAllianceHub();
    } else if (jump != std::end(kDailyJumps)) {
        // A refusal also skips the banner. Type 2 with code 5 needs level 10: at 9 the toast
        // appears and nothing else happens, at 10 the place opens.
        if (Hero::getInstance().getHeroLevel() < jump->gate.level) return jump->gate.refuse();
        jump->open();
    }
    showBanner(TasksData::getInstance().getDailyTaskStruct(type, code).description, z::kAlert);
}

}  // namespace game
