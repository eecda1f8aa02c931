/*
 * Holds the monster table and the player's stacks, each with a healthy and a wounded count, and
 * prices orders and cures from them. `initMonsterData` loads the table that prices and times are
 * looked up in, and `initPlayerData` replaces the stacks. Methods that change a stack end by
 * refreshing the views that show it: changes of the healthy count go through `showCounts`, changes
 * of the wounded through `showWounded`. Nothing is paid here; the cure methods only move monsters
 * from one count to the other.
 */
#include "production/MonsterCreateData.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Saturate.h"
#include "events/ActivityData.h"
#include "net/MsgDispatch.h"
#include "production/Screens.h"
#include "production/rules/ProductionRules.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"

namespace game {
namespace {

constexpr int kAttackKindCount = 4;

void showCounts() {
    refreshTroopCamp();
    refreshOwnedCounts();
}

// A cure changes both numbers of a stack, so the views of the healthy counts are refreshed as
// well.
void showWounded() {
    showCounts();
    refreshCurePane();
    post(DispatchMsgType::WoundedChanged);
}

// `std::exchange` reads the wounded and clears them in one step: 10 healthy and 4 wounded become
// 14 and 0, and a second call adds nothing.
void cure(PlayerMonsterStruct& stack) {
    stack.count = saturatingAdd(stack.count, std::exchange(stack.wounded, 0));
}

}  // namespace

MonsterCreateData& MonsterCreateData::getInstance() {
    static MonsterCreateData instance;
    return instance;
}

void MonsterCreateData::initMonsterData() {
    config_ = loadMonsterTable(PlatformOperation::getUIPath());
}

void MonsterCreateData::initPlayerData(const Json& rows) {
    owned_.clear();
    for (const Json& row : rows.items()) {
        if (row.items().size() < 4) continue;
        const int type = row[0].asInt();
        const int level = row[1].asInt();
        // The name is translated once, here, and stored with the stack.
        owned_.push_back({type, level, row[2].asInt(), row[3].asInt(), getMonsterName(type, level)});
    }
    refreshCurePane();
    showCounts();
}

// The pointer leads into `owned_` and must not be kept: adding a stack or loading the rows again
// can invalidate it.
PlayerMonsterStruct* MonsterCreateData::find(int type, int level) {
    const auto found = std::ranges::find_if(owned_, [&](const auto& stack) { return stack.is(type, level); });
    return found == owned_.end() ? nullptr : &*found;
}

// Returns a copy, and a default stack for a kind that is not listed, so callers need no check of
// their own.
PlayerMonsterStruct MonsterCreateData::stackOf(int type, int level) const {
    const auto found = std::ranges::find_if(owned_, [&](const auto& stack) { return stack.is(type, level); });
    return found == owned_.end() ? PlayerMonsterStruct{} : *found;
}

int MonsterCreateData::getMonsterNumber(int type, int level) const {
    return stackOf(type, level).count;
}

void MonsterCreateData::updatePlayerMonsterVec(int type, int level, int delta) {
    if (PlayerMonsterStruct* stack = find(type, level)) {
        // A listed stack is adjusted even if it had run out; only a kind not yet listed gets a new
        // stack, which starts with `delta` healthy and no wounded. A type or level of 0 creates
        // none.
        stack->count = saturatingAdd(stack->count, delta);
    } else if (type != 0 && level != 0) {
        owned_.push_back({type, level, delta, 0, getMonsterName(type, level)});
    }
    showCounts();
}

void MonsterCreateData::eraseMonster(int type, int level, int count) {
    if (PlayerMonsterStruct* stack = find(type, level)) stack->count = saturatingSubtract(stack->count, count);
    showCounts();
}

void MonsterCreateData::addRepairNumber(int type, int level, int lost, float bonus) {
    if (PlayerMonsterStruct* stack = find(type, level)) {
        // Adds only the share of the lost that `woundedOf` grants. The healthy count is not
        // touched here, and a kind without a stack gets no wounded.
        stack->wounded = saturatingAdd(stack->wounded, woundedOf(lost, bonus));
    }
    showWounded();
}

void MonsterCreateData::repairMonster() {
    std::ranges::for_each(owned_, cure);
    showWounded();
}

void MonsterCreateData::repairMonster(int type, int level) {
    if (PlayerMonsterStruct* stack = find(type, level)) cure(*stack);
    showWounded();
}

// Counts stacks, not monsters: stacks with 3, 0 and 40 wounded give 2.
int MonsterCreateData::getCureMonsterCount() const {
    return static_cast<int>(std::ranges::count_if(owned_, [](const auto& stack) { return stack.wounded > 0; }));
}

// Each stack is priced by its own table row and its own wounded before the prices are added. The
// sum stops at the limit of int instead of wrapping round to a negative price.
int MonsterCreateData::getCureAllGold() const {
    int gems = 0;
    for (const PlayerMonsterStruct& stack : owned_) {
        gems = saturatingAdd(gems, cureGold(getConfigStruct(stack.type, stack.level), stack.wounded));
    }
    return gems;
}

// Summed like the gems, but in 64 bits.
std::int64_t MonsterCreateData::getCureAllInfect() const {
    std::int64_t infect = 0;
    for (const PlayerMonsterStruct& stack : owned_) {
        infect = saturatingAdd(infect, cureInfect(getConfigStruct(stack.type, stack.level), stack.wounded));
    }
    return infect;
}

int MonsterCreateData::getCureEachGold(int type, int level) const {
    return cureGold(getConfigStruct(type, level), stackOf(type, level).wounded);
}

std::int64_t MonsterCreateData::getCureEachInfect(int type, int level) const {
    return cureInfect(getConfigStruct(type, level), stackOf(type, level).wounded);
}

// The resources set the number, and `kMaxOrder` caps it however rich the player is.
int MonsterCreateData::getMonsterCreateCount(const MonsterConfigStuct& row) {
    return Hero::getInstance().getHeroData().timesCovered(row.cost(), kMaxOrder);
}

// True when the resources cover a single monster of this row; the size of an order plays no part.
bool MonsterCreateData::isResFull(const MonsterConfigStuct& row) {
    return Hero::getInstance().getHeroData().covers(row.cost());
}

// The base time is adjusted for the buildings, the factory's position, the VIP level and the rate
// of a running activity, so the result holds only for the moment of the call.
int MonsterCreateData::getCreateTime(const MonsterConfigStuct& row, int factoryPosition, int count) {
    const Hero& hero = Hero::getInstance();
    return creationTime(row.needTime, count, hero.getBuildingValues(), factoryPosition,
                        GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).proMonCreSpeed,
                        ActivityData::getInstance().getRateUpWholePlayer());
}

std::string MonsterCreateData::getMonsterName(int type, int level, bool keyOnly) {
    const std::string key = monsterNameKey(type, level);
    // An empty key marks something that is no monster, and is returned as it is instead of being
    // looked up as a text.
    return keyOnly || key.empty() ? key : tr(key);
}

std::string MonsterCreateData::getMonsterTypeName(int type) {
    return isMonsterType(type) ? tr(monsterTypeNameKey(type)) : std::string();
}

std::string MonsterCreateData::getAtkString(int kind) {
    return kind >= 1 && kind <= kAttackKindCount ? tr(fmt::format("L_gxlx_{}", kind)) : std::string();
}

std::string MonsterCreateData::getRelationshipDescription(int type, int level) const {
    // Without this check a text key would be built from a number that is no monster type.
    if (!isMonsterType(type)) return {};
    const MonsterConfigStuct& row = getConfigStruct(type, level);
    // The text tables spell the load's placeholder without its first letter.
    return tr(fmt::format("L_bzkzms_{}", type),
              {{"BuffValue", fmt::format("{:.0f}%", row.buffValue * 100.0f)}, {"oadValue", row.load}});
}

}  // namespace game
