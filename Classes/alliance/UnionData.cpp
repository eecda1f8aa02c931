/*
 * Holds the alliance state that callers read, in one shared instance. Loaders turn positional JSON
 * rows into records and replace whole lists; lookups then scan those lists and fall back to a
 * default when nothing matches. Order matters in two places: dungeon enemies attach to stages
 * already loaded, and a ranking read in slices has to be started before its slices are taken. The
 * player's own battle power comes from Hero at query time, so the stored roster may hold an older
 * number than callers receive.
 */
#include "alliance/UnionData.h"

#include <algorithm>

#include "alliance/Screens.h"
#include "alliance/UnionTexts.h"
#include "alliance/rules/UnionDungeon.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "net/MsgDispatch.h"
#include "shell/GameConfigData.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

/// One record for each row that is an array.
template <class Record>
std::vector<Record> readRows(const Json& rows, Record (*read)(const Json&)) {
    std::vector<Record> records;
    for (const Json& row : rows.items()) {
        if (row.isArray()) records.push_back(read(row));
    }
    return records;
}

/// The five numbers of `row` from `first` on.
UnionData::ResourceAmounts readAmounts(const Json& row, int first) {
    // Columns follow the order of kResourceTypes, so reordering that list would move amounts to
    // other resources. Each resource gets an entry, even from the null row that resetDailyCounters
    // passes in.
    UnionData::ResourceAmounts amounts;
    for (const ResourceType resource : kResourceTypes) amounts[resource] = row[first++].asInt();
    return amounts;
}

UnionEventStruct readEvent(const Json& row) {
    const int type = row[1].asInt();
    return {row[0].asInt(), type, getUnionEventContent(type, row[2].asString()), row[3].asString()};
}

// The numbers are captured by value because the predicate outlives this call.
auto isStage(int chapter, int level) {
    return [=](const UnionPveStruct& stage) { return stage.chapter == chapter && stage.level == level; };
}

int countStages(const std::vector<UnionPveStruct>& stages, int chapter, bool UnionPveStruct::*flag) {
    return static_cast<int>(std::ranges::count_if(
        stages, [&](const UnionPveStruct& stage) { return stage.chapter == chapter && stage.*flag; }));
}

}  // namespace

UnionData::UnionData() {
    resetDailyCounters();
}

UnionData& UnionData::getInstance() {
    static UnionData instance;
    return instance;
}

void UnionData::destroyInstance() {
    // Assigning over the instance, rather than replacing it, keeps references from getInstance
    // valid.
    getInstance() = UnionData();
}

void UnionData::clearUnionData() {
    // What is not moved across falls back to its default, so a new field is forgotten here unless
    // it is carried over too. The event count returns to -1 and enterPve_ to false, which marks
    // log and stages as not downloaded.
    UnionData cleared;
    cleared.rankList_ = std::move(rankList_);
    cleared.arrivingRanking_ = std::move(arrivingRanking_);
    cleared.searchResult_ = std::move(searchResult_);
    *this = std::move(cleared);
}

void UnionData::resetDailyCounters() {
    donations_ = shareToReceive_ = receivedToday_ = readAmounts(Json(), 0);
    attackPveTimes_ = 0;
}

void UnionData::initUnionGeneralData(const Json& general) {
    initUnionBaseData(general["base"]);
    initUnionTechData(general["technology"]);
    initUnionPlayerData(general["members"]);
    initUnionApplyData(general["apply"]);
    initUnionPersonalData(general["personal"]);
}

void UnionData::initUnionBaseData(const Json& row) {
    if (row.isArray()) own_ = UnionStruct::fromBaseRow(row);
}

void UnionData::initUnionTechData(const Json& rows) {
    if (rows.isArray()) technologies_ = readRows(rows, UnionTechStruct::fromRow);
}

void UnionData::initUnionPlayerData(const Json& rows) {
    if (rows.isArray()) members_ = readRows(rows, UnionPlayerStruct::fromRow);
}

void UnionData::initUnionApplyData(const Json& rows) {
    if (rows.isArray()) applicants_ = readRows(rows, UnionPlayerStruct::fromRow);
}

void UnionData::initUnionPersonalData(const Json& row) {
    if (!row.isArray()) return;
    // The row is flat: columns 0 to 4 are donations, 5 the dungeon attack count, 6 to 10 the
    // shares to receive, 11 to 15 those received today, and 16 the garrison state.
    donations_ = readAmounts(row, 0);
    attackPveTimes_ = row[5].asInt();
    shareToReceive_ = readAmounts(row, 6);
    receivedToday_ = readAmounts(row, 11);
    recGarrisionState_ = row[16].asInt();
}

// The pointer leads into members_, so it must not be kept across a join, a departure or a reload
// of the roster.
UnionPlayerStruct* UnionData::findMember(int id) {
    const auto member = std::ranges::find(members_, id, &UnionPlayerStruct::id);
    return member != members_.end() ? &*member : nullptr;
}

// Works on a copy, so the live power does not get into the stored roster.
UnionPlayerStruct UnionData::current(UnionPlayerStruct member) {
    const Hero& hero = Hero::getInstance();
    if (member.id == hero.getHeroNumber()) member.power = hero.getBattlePower();
    return member;
}

std::vector<UnionPlayerStruct> UnionData::members() const {
    std::vector<UnionPlayerStruct> members;
    members.reserve(members_.size());
    for (const UnionPlayerStruct& member : members_) members.push_back(current(member));
    return members;
}

UnionPlayerStruct UnionData::getPlayerDataById(int id) const {
    const auto member = std::ranges::find(members_, id, &UnionPlayerStruct::id);
    return member != members_.end() ? current(*member) : UnionPlayerStruct{.id = -1};
}

UnionPlayerStruct UnionData::getHeroUnionData() const {
    return getPlayerDataById(Hero::getInstance().getHeroNumber());
}

std::int64_t UnionData::totalPower() const {
    if (members_.empty()) return own_.power;
    // With roster powers 100 and 250, where the first is the player and Hero now says 120, the sum
    // is 370 and not 350.
    std::int64_t total = 0;
    for (const UnionPlayerStruct& member : members_) total += current(member).power;
    return total;
}

int UnionData::getDeputyLeaderNum() const {
    return static_cast<int>(std::ranges::count(members_, UnionDuty::DeputyLeader, &UnionPlayerStruct::duty));
}

int UnionData::getLoginOutDays(int id) const {
    const auto member = std::ranges::find(members_, id, &UnionPlayerStruct::id);
    return member != members_.end() ? offlineDays(member->offlineMinutes) : 0;
}

void UnionData::renameMember(int id, const std::string& name) {
    UnionPlayerStruct* member = findMember(id);
    if (!member) return;
    member->name = name;
    if (member->duty == UnionDuty::Leader) own_.leaderName = name;
    post(DispatchMsgType::UnionMembersChanged);
}

int UnionData::getUnionTecLevel(int type) const {
    const auto tech = std::ranges::find(technologies_, type, &UnionTechStruct::type);
    return tech != technologies_.end() ? tech->level : 0;
}

int UnionData::getTechLevel(int type) const {
    return type == kUnionLevelTech ? own_.level : getUnionTecLevel(type);
}

int UnionData::getTechExp(int type) const {
    if (type == kUnionLevelTech) return own_.levelExp;
    const auto tech = std::ranges::find(technologies_, type, &UnionTechStruct::type);
    return tech != technologies_.end() ? tech->exp : 0;
}

void UnionData::increaseUnionTecExp(int type, int exp) {
    if (!techHasLevels(type)) return;
    if (type == kUnionLevelTech) {
        // A temporary record puts the alliance's own level under the same rule as the
        // technologies; the result is then copied back.
        const UnionTechStruct raised = withTechExp({type, own_.level, own_.levelExp}, exp);
        own_.level = raised.level;
        own_.levelExp = raised.exp;
        return;
    }
    const auto tech = std::ranges::find(technologies_, type, &UnionTechStruct::type);
    if (tech != technologies_.end()) {
        *tech = withTechExp(*tech, exp);
    } else {
        // The first exp creates the entry at level 0, the level that getUnionTecLevel reports
        // while there is none.
        technologies_.push_back({type, 0, exp});
    }
}

int UnionData::getConWith(ResourceType resource) const {
    const auto count = donations_.find(resource);
    return count != donations_.end() ? count->second : 0;
}

void UnionData::countDonation(int resourceCode) {
    if (const auto resource = toResourceType(resourceCode))
        donations_[*resource] = saturatingAdd(getConWith(*resource), 1);
}

int UnionData::getAttackPveLimit() const {
    const int vipLevel = Hero::getInstance().getVipLevel();
    return unionPveDailyAttacks(GameConfigData::getInstance().getFixedLevelVipData(vipLevel).unionPveTimes);
}

void UnionData::updateUnionShareResource(const Json& received) {
    for (const auto& [code, amount] : received.members()) {
        const auto resource = toResourceType(myConvert<int>(code));
        if (!resource) continue;
        // With 500 waiting and 200 received today, an amount of 300 leaves 200 waiting and 500
        // received.
        shareToReceive_[*resource] = saturatingSubtract(shareToReceive_[*resource], amount.asInt());
        receivedToday_[*resource] = saturatingAdd(receivedToday_[*resource], amount.asInt());
    }
    refreshSharedResources();
}

void UnionData::initUnionNormalShopData(const Json& boughtRows) {
    normalShop_.clear();
    // Each configured offer gets an entry with count 0 first, as onGoodsBought can count only on
    // an entry that exists. Downloaded rows then overwrite theirs: offers 1, 2 and 3 with one row
    // giving 2 a count of 4 end as 0, 4 and 0. Rows for goods outside the configuration are
    // dropped.
    for (const UnionShopStruct& offer : GameConfigData::getInstance().unionShopData)
        normalShop_.push_back({offer.id, 0});
    for (const UnionShopSaleStruct& bought : readRows(boughtRows, UnionShopSaleStruct::fromRow)) {
        const auto entry = std::ranges::find(normalShop_, bought.goodsId, &UnionShopSaleStruct::goodsId);
        if (entry != normalShop_.end()) *entry = bought;
    }
}

void UnionData::initUnionTreasureShopData(const Json& rows) {
    treasureShop_ = readRows(rows, UnionShopSaleStruct::fromRow);
}

void UnionData::initHadChangeTreasure(const Json& goodsIds) {
    exchangedTreasures_.clear();
    for (const Json& id : goodsIds.items()) recordTreasureChange(id.asInt());
}

bool UnionData::treasureWasExchange(int goodsId) const {
    return std::ranges::find(exchangedTreasures_, goodsId) != exchangedTreasures_.end();
}

void UnionData::initUnionPveData(const Json& stageRows) {
    stages_ = readRows(stageRows, UnionPveStruct::fromRow);
    if (!stageRows.isNull()) enterPve_ = true;
}

void UnionData::initUnionPveMonsterData(const Json& rows) {
    for (const Json& row : rows.items()) {
        // Needs initUnionPveData to have run: a row whose stage is not in the list is dropped.
        // Columns 0 and 1 name the stage, and one column for each army slot follows.
        UnionPveStruct* stage = findStage(row[0].asInt(), row[1].asInt());
        if (!stage) continue;
        stage->monsters.clear();
        for (int slot = 0; slot < kArmySlots; ++slot)
            stage->monsters.push_back(stringToMonsterSet(row[2 + slot].asString()));
    }
}

UnionPveStruct* UnionData::findStage(int chapter, int level) {
    const auto stage = std::ranges::find_if(stages_, isStage(chapter, level));
    return stage != stages_.end() ? &*stage : nullptr;
}

UnionPveStruct UnionData::getPveStruct(int chapter, int level) const {
    const auto stage = std::ranges::find_if(stages_, isStage(chapter, level));
    return stage != stages_.end() ? *stage : UnionPveStruct{};
}

bool UnionData::knowsPveMonsters(int chapter) const {
    // An empty monster list means not downloaded. A beaten stage still has its slots, with nothing
    // left in them, so it counts as known. A chapter without open stages gives true.
    return std::ranges::none_of(
        stages_, [&](const UnionPveStruct& stage) { return stage.chapter == chapter && stage.monsters.empty(); });
}

int UnionData::getRemainMonster(int chapter, int level) const {
    const UnionPveStruct stage = getPveStruct(chapter, level);
    // The result is 0 for a beaten stage, but also for a locked one or one whose enemies are not
    // loaded; knowsPveMonsters tells the last case apart.
    int standing = 0;
    for (const MonsterStruct& slot : stage.monsters) standing = saturatingAdd(standing, slot.count);
    return standing;
}

int UnionData::getPveComplatedNum(int chapter) const {
    return countStages(stages_, chapter, &UnionPveStruct::passed);
}

int UnionData::getPveGetAwardNum(int chapter) const {
    return countStages(stages_, chapter, &UnionPveStruct::received);
}

void UnionData::updateCopyReceive(int chapter, int level) {
    if (UnionPveStruct* stage = findStage(chapter, level)) stage->received = true;
    post(DispatchMsgType::UnionPveMapChanged);
    post(DispatchMsgType::UnionPveAttacksChanged);
}

void UnionData::initUnionEventRecordData(const Json& rows) {
    eventLog_ = readRows(rows, readEvent);
    // Leaving -1 is what lets onEvent start adding pushed events.
    unionEventCount_ = static_cast<int>(eventLog_.size());
    if (!rows.isNull()) post(DispatchMsgType::UnionEventsLoaded);
}

void UnionData::initUnionRankListData(const Json& rows) {
    // A ranking still arriving has to stop first, or its later slices would be appended to this
    // list.
    arrivingRanking_.stop();
    rankList_ = readRows(rows, UnionStruct::fromListRow);
}

void UnionData::initUnionRankListData(const Reply& reply) {
    rankList_.clear();
    arrivingRanking_.start(reply, {"data"});
    // The row count is known only after start; reserving here spares the slices from reallocating
    // a long list midway.
    rankList_.reserve(arrivingRanking_.rowCount());
}

bool UnionData::readRankListSlice() {
    return arrivingRanking_.readSlice([this](const Json& row, std::size_t) {
        if (row.isArray()) rankList_.push_back(UnionStruct::fromListRow(row));
    });
}

void UnionData::initSearchUnionData(const Json& rows) {
    searchResult_ = readRows(rows, UnionStruct::fromListRow);
}

}  // namespace game
