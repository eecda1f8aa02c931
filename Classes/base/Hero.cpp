/*
 * Keeps the state of the one player: levels, medals, energy, gems, resources, buildings, backpack,
 * buffs and claims. Many setters store a value and then post a message or refresh the display, so
 * that views read the new state; the value is stored before the message goes out. Getters that
 * depend on game rules pass the members to functions that work on the config tables. Buildings are
 * shared pointers, so a change made through one holder is seen by the others.
 */
#include "base/Hero.h"

#include <algorithm>
#include <cctype>

#include "base/Screens.h"
#include "base/rules/Economy.h"
#include "base/rules/Progression.h"
#include "base/rules/Saturate.h"
#include "engine/storage/Files.h"
#include "net/MsgDispatch.h"
#include "production/LabResearchData.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"

namespace game {
namespace {

constexpr int kHighestRank = 20;
/// The campaign buffs that raise the monster properties from attack to armour.
constexpr int kFirstMonsterBuff = 2;
constexpr int kLastMonsterBuff = 7;
/// The command centre levels that unlock the first warehouse and the second biological factory.
constexpr int kFirstWarehouseSlot = 6;
constexpr int kSecondFactorySlot = 13;

const ConfigTables& tables() {
    return GameConfigData::getInstance();
}

float storageResearch() {
    return LabResearchData::getInstance().getAddition(ResearchType::Storage);
}

int vipThreshold(int level) {
    return tables().getFixedLevelVipData(level).needExp;
}

// Removes one occurrence at most; a value that is not there leaves the list as it is.
void eraseFirst(std::vector<int>& values, int value) {
    if (const auto found = std::ranges::find(values, value); found != values.end()) values.erase(found);
}

// Searches from the back, so among several matches the one added last wins. Null when none
// matches.
template <class Predicate>
BuildingPtr lastBuilding(const std::vector<BuildingPtr>& buildings, Predicate matches) {
    const auto found = std::find_if(buildings.rbegin(), buildings.rend(), matches);
    return found == buildings.rend() ? nullptr : *found;
}

// Takes the type before the code, while getDataFromBackpack and updateMaterial take the code
// first. Both are ints, so a swap would compile.
auto isGoods(int type, int code) {
    return [=](const BackpacksGoods& goods) { return goods.type == type && goods.code == code; };
}

}  // namespace

Hero& Hero::getInstance() {
    static Hero instance;
    return instance;
}

int Hero::getHeroNumber() const {
    return myConvert<int>(heroID_);
}

std::string Hero::getRoleFilePath(std::string_view fileName) const {
    std::string path = files::writablePath();
    // Letters, digits, '-', '_' and '.' stay; any other byte becomes '%' and two hex digits, so
    // the ID "a/7" gives "a%2F7" and cannot add a directory. The byte is read as unsigned because
    // isalnum must not be given a negative char. No separator is put between the ID and the file
    // name.
    for (const unsigned char c : heroID_) {
        const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
        path += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return path.append(fileName);
}

// Levels

void Hero::setLevelCurExp(int exp, bool levelUp) {
    // Without levelUp the experience is stored as given. With it, raiseHeroLevel decides both the
    // level and the experience that is kept.
    levelCurExp_ = exp;
    if (levelUp) {
        const LevelProgress raised = raiseHeroLevel(tables(), {heroLevel_, exp});
        levelCurExp_ = raised.exp;
        heroLevel_ = std::max(heroLevel_, 0);
        // Climbs one level at a time so that each is reported and the gene system's level is not
        // jumped over: going from 9 to 12 reports 10, 11 and 12.
        while (heroLevel_ < raised.level) {
            analyticsAccount_.setLevel(++heroLevel_);
            if (heroLevel_ != kGeneSystemLevel) continue;
            post(DispatchMsgType::GeneSystemOpened);
            geneCopyAvailabel_ = true;
        }
    }
    post(DispatchMsgType::LevelChanged);
}

int Hero::getHeroLevelUpgradeTotalExp() const {
    return tables().getFixedPlayerExpLevelData(heroLevel_).upgradeNeedExp;
}

void Hero::setVipCurExp(int exp, bool levelUp) {
    vipCurExp_ = exp;
    // VIP experience is a running total, so only the level is taken from the result and the total
    // stays whole.
    if (levelUp) vipLevel_ = raiseVipLevel(tables(), {vipLevel_, exp}).level;
    post(DispatchMsgType::VipChanged);
}

// With thresholds of 100 for the current level and 300 for the next, a total of 150 leaves 150 to
// go, and the bar stands at 50 of 200. At the top level there is no next threshold, and this and
// the bar's total return -1.
int Hero::getVipNeedExp() const {
    return vipLevel_ >= kMaxVipLevel ? -1 : saturatingSubtract(vipThreshold(vipLevel_ + 1), vipCurExp_);
}

int Hero::getVipLevelUpgradeTotalExp() const {
    return vipLevel_ >= kMaxVipLevel ? -1 : saturatingSubtract(vipThreshold(vipLevel_ + 1), vipThreshold(vipLevel_));
}

int Hero::getVipLevelUpgradeHaveExp() const {
    return saturatingSubtract(vipCurExp_, vipThreshold(vipLevel_));
}

void Hero::setPrestigeExp(int exp, bool levelUp) {
    LevelProgress progress{prestigeLevel_, exp};
    // Unlike VIP, both the level and the experience are taken from the result.
    if (levelUp) progress = raisePrestigeLevel(progress);
    prestigeLevel_ = progress.level;
    prestigeExp_ = progress.exp;
    post(DispatchMsgType::PrestigeChanged);
}

int Hero::getPrestigeUpgradeNeedExp() const {
    return prestigeNeedExp(prestigeLevel_);
}

// Medals and the size of an army

int Hero::getMedalsLevel() const {
    // Worked out at each call from the stored level, the medal total and the hero level, so it can
    // differ from medalsLevel_.
    return medalsLevel(tables(), medalsLevel_, totalMedals_, heroLevel_);
}

// Raises both counters but posts no message.
void Hero::increaseMedals(int medals) {
    todayMedals_ = saturatingAdd(todayMedals_, medals);
    totalMedals_ = saturatingAdd(totalMedals_, medals);
}

std::string Hero::getRankName(int rank) {
    return rank >= 1 && rank <= kHighestRank ? tr(fmt::format("JG_{}", rank)) : std::string();
}

void Hero::initRankingListData(const Json& rows) {
    ranking_.clear();
    for (const Json& row : rows.items()) {
        // Rows that are not arrays are skipped; the others keep the order in which they came.
        if (row.isArray()) ranking_.push_back({row[0].asString(), row[1].asInt(), row[2].asInt64()});
    }
}

int Hero::getArmyNumberOfHeroLevel() const {
    return armySizeOfHeroLevel(heroLevel_);
}

int Hero::getArmyNumberOfCaptainLevel(int level) {
    return armySizeOfCaptainLevel(level);
}

int Hero::getArmyNumberOfMedalsLevel() const {
    return armySizeOfMedalsLevel(tables(), getMedalsLevel());
}

int Hero::getTotalArmyNumber() const {
    return armySize(tables(), heroLevel_, captainLevel_, getMedalsLevel());
}

// Energy, battle power and gems

void Hero::setPower(int power) {
    // The countdown is set only when energy drops from the ceiling or above to below it. With a
    // ceiling of 100, going from 100 to 95 sets it, while 95 to 90 leaves the running one alone.
    // The test needs the old value, so it comes before the assignment.
    if (power_ >= kEnergyCeiling && power < kEnergyCeiling) {
        TimeController::getInstence().setPowerTime(kEnergyRecoverySeconds);
    }
    power_ = power;
    post(DispatchMsgType::PowerChanged);
}

void Hero::setBattlePower(int battlePower) {
    battlePower_ = battlePower;
    post(DispatchMsgType::BattlePowerChanged);
}

void Hero::setHeroGems(int gems) {
    heroGems_ = gems;
    hud::updateGems();
}

void Hero::updateGems(int gems, bool add) {
    setHeroGems(saturatingChange(heroGems_, gems, add));
}

// Resources

void Hero::updateResource(ResourceType type, std::int64_t amount, bool add) {
    if (add) {
        heroData_.add(type, amount);
    } else {
        heroData_.subtract(type, amount);
    }
    post(DispatchMsgType::ResourcesChanged);
}

void Hero::supData(const ResourcesData& cost) {
    heroData_ -= cost;
    post(DispatchMsgType::ResourcesChanged);
}

void Hero::addData(const ResourcesData& refund) {
    heroData_ += refund;
    post(DispatchMsgType::ResourcesChanged);
}

void Hero::updateHeroRes(std::int64_t crystal, std::int64_t oil, std::int64_t iron, std::int64_t infect,
                         std::int64_t virus) {
    // The parameters start with crystal, the fields with iron. All are the same integer type, so a
    // mix-up in the order would compile.
    heroData_ = {iron, oil, crystal, virus, infect};
    post(DispatchMsgType::ResourcesChanged);
}

void Hero::deductResource(const std::map<ResourceType, int>& cost) {
    // All amounts are taken before the single message, so listeners do not see a half-paid cost.
    for (const auto& [type, amount] : cost) heroData_.subtract(type, amount);
    post(DispatchMsgType::ResourcesChanged);
}

// Adds to the stock rather than setting it. A kind whose key is absent is left alone, and each one
// present posts its own message.
void Hero::updateRes(const Json& amounts) {
    for (const ResourceKind& kind : kResourceKinds) {
        if (amounts.has(kind.amountKey)) updateResource(kind.type, amounts[kind.amountKey].asInt64(), true);
    }
}

ResourcesData Hero::getResourceCapacity() const {
    return resourceCapacity(tables(), getBuildingValues(), storageResearch(), vipLevel_);
}

std::int64_t Hero::getWarehouseProtect() const {
    return warehouseProtection(tables(), getBuildingValues(), storageResearch(), vipLevel_);
}

// Buildings

void Hero::buildingPushBack(BuildingPtr building) {
    // Compares pointers, not IDs. This keeps the shared command centre from being listed twice,
    // but two objects with the same ID would both be kept, and a lookup by ID would find the later
    // one.
    if (building && std::ranges::count(buildings_, building) == 0) buildings_.push_back(std::move(building));
}

void Hero::eraseBuildingData(int autoID) {
    // Only the list's pointers go; a building still held elsewhere lives on.
    std::erase_if(buildings_, [&](const BuildingPtr& building) { return building->getAutoID() == autoID; });
}

BuildingPtr Hero::getBuildingUpdateData(int autoID) const {
    return lastBuilding(buildings_, [&](const BuildingPtr& building) { return building->getAutoID() == autoID; });
}

BuildingPtr Hero::getDataByType(BuildingType type) const {
    return lastBuilding(buildings_, [&](const BuildingPtr& building) { return building->getBuildingType() == type; });
}

std::vector<BuildingPtr> Hero::getBuildingByType(BuildingType type) const {
    std::vector<BuildingPtr> found;
    for (const BuildingPtr& building : buildings_) {
        if (building->getBuildingType() == type) found.push_back(building);
    }
    return found;
}

int Hero::getMaxLevelByType(BuildingType type) const {
    const BuildingPtr highest = getCloseToBuild(type);
    return highest ? highest->getLevel() : 0;
}

BuildingPtr Hero::getCloseToBuild(BuildingType type) const {
    BuildingPtr highest;
    for (const BuildingPtr& building : getBuildingByType(type)) {
        // Starts from level 0 and needs a strictly higher one, so unbuilt buildings are passed
        // over and a tie keeps the first. Levels 0, 5 and 5 give the first 5; zeros alone give
        // null, which getMaxLevelByType turns into 0.
        if (building->getLevel() > (highest ? highest->getLevel() : 0)) highest = building;
    }
    return highest;
}

std::vector<BuildingValue> Hero::getBuildingValues() const {
    std::vector<BuildingValue> values;
    values.reserve(buildings_.size());
    for (const BuildingPtr& building : buildings_) values.push_back(building->getValue());
    return values;
}

// Makes a candidate without adding it to the player's buildings. Null for the command centre, for
// kinds that stand on resource fields and for those that are not buildable.
BuildingPtr Hero::createNewBuilding(BuildingType type, int slotLevel) {
    if (!isBuildable(type) || type == BuildingType::CommandCenter || standsOnResourceField(type)) return nullptr;

    // The coordinate tells two of a kind apart. A warehouse gets 1 for any slot level but 6, a
    // biological factory only for 13; everything else gets 0.
    const bool secondOfItsKind = (type == BuildingType::Warehouse && slotLevel != kFirstWarehouseSlot) ||
                                 (type == BuildingType::BiologicalFactory && slotLevel == kSecondFactorySlot);
    auto building =
        std::make_shared<BuildingData>(BuildingValue{.buildingType = type, .coordinate = secondOfItsKind ? 1 : 0});
    building->setResData(BuildingData::getNextUpdateData(type, 1));
    return building;
}

std::string Hero::getupgradeChanges(BuildingType type, int level) {
    if (!isBuildable(type)) return {};
    // One that does not stand yet is described by its first level.
    const BuildUpgradeStruct row = tables().getFixedBuildData(type, std::max(level, 1));
    // In the short form that every other amount takes: "stores 936K".
    const auto amount = [](float value) { return GeneralMethod::changeFloatToString(truncateTo<std::int64_t>(value)); };
    return tr(buildingDescriptionKey(type),
              {{"resNumber", amount(row.propertyA)}, {"capacity", amount(row.propertyB)}});
}

// Backpack

void Hero::initGoodsData(const Json& rows) {
    backpack_.clear();
    for (const Json& row : rows.items()) {
        const BackpacksGoods goods{row[0].asInt(), row[1].asInt(), row[2].asInt()};
        // Empty stacks are not loaded.
        if (goods.number > 0) backpack_.push_back(goods);
    }
}

BackpacksGoods Hero::getDataFromBackpack(int code, int type) const {
    const auto found = std::find_if(backpack_.rbegin(), backpack_.rend(), isGoods(type, code));
    // Goods the player lacks come back as an entry with number 0, so callers need no separate
    // check.
    return found == backpack_.rend() ? BackpacksGoods{type, code, 0} : *found;
}

void Hero::setGoodsTopack(int type, int code, bool add, int number) {
    const auto found = std::ranges::find_if(backpack_, isGoods(type, code));
    // Adding unknown goods starts a stack; removing them does nothing.
    if (found == backpack_.end()) {
        if (add) backpack_.push_back({type, code, std::max(number, 0)});
        return;
    }
    // The number does not fall below zero: taking 8 from 5 leaves 0, and the emptied stack is then
    // erased.
    found->number = std::max(saturatingChange(found->number, number, add), 0);
    if (!add && found->number <= 0) backpack_.erase(found);
}

// Differs from setGoodsTopack in that a stack brought down to 0 stays in the backpack, and each
// matching entry is changed rather than the first alone.
void Hero::updateMaterial(int code, int type, int number, bool add) {
    const auto matches = isGoods(type, code);
    if (add && std::ranges::none_of(backpack_, matches)) backpack_.push_back({type, code, 0});
    for (BackpacksGoods& goods : backpack_) {
        if (matches(goods)) goods.number = std::max(saturatingChange(goods.number, number, add), 0);
    }
}

// Campaign buffs

void Hero::initHeroBuff(const Json& rows) {
    buffs_.clear();
    for (const Json& row : rows.items()) {
        if (row.isArray()) updateHeroBuff(row[0].asInt(), row[1].asInt());
    }
}

void Hero::updateHeroBuff(int type, int value) {
    // Keeps one entry per type: a known type is overwritten, a new one appended. The rate is
    // worked out here, once, from the value.
    const auto found = std::ranges::find(buffs_, type, &HeroHaveBuff::type);
    (found == buffs_.end() ? buffs_.emplace_back() : *found) = {type, value, campaignBuffRate(value)};
}

float Hero::getResourceProWithPveBuff() const {
    const auto found = std::ranges::find(buffs_, kProductionBuff, &HeroHaveBuff::type);
    return found == buffs_.end() ? 0 : found->rate;
}

void Hero::getMonsterAddProperty(MonsterProperties& properties) const {
    for (const HeroHaveBuff& buff : buffs_) {
        if (buff.type < kFirstMonsterBuff || buff.type > kLastMonsterBuff) continue;
        // Buff types run one ahead of the property numbers, so 2 to 7 map to 1 to 6. The rate is
        // added to what the caller's properties already hold.
        properties[static_cast<MonsterPropertyType>(buff.type - 1)] += buff.rate;
    }
}

// Sign-in and the growth plan

void Hero::initRegisData(const Json& values) {
    // A null value keeps the data already held.
    if (values.isNull()) return;
    const auto at = [&](int index) { return values[index].asInt(); };
    regisData_ = {at(0), at(1), at(2), {at(3), at(4), at(5)}, at(6)};
}

void Hero::updateHaveRegisDays(int added) {
    regisData_.haveRegisDays = saturatingAdd(regisData_.haveRegisDays, added);
}

void Hero::updateRegisDay(int added) {
    regisData_.regisDay = saturatingAdd(regisData_.regisDay, added);
}

void Hero::deleteNotReceiveDay(int day) {
    eraseFirst(sevenDayNotReveice_, day);
}

GrowthPlanState Hero::growthPlanStateWithLevel(int level) const {
    // The order matters: a plan that is not bought reads NotBought even for levels out of reach.
    // For a level reached, whatever is not on the unclaimed list reads Received.
    if (!buyGrowthPlan_) return GrowthPlanState::NotBought;
    if (heroLevel_ < level) return GrowthPlanState::Locked;
    return std::ranges::count(growthPlanNotReveice_, level) > 0 ? GrowthPlanState::Claimable
                                                                : GrowthPlanState::Received;
}

bool Hero::isExistGrowthPlanReceive() const {
    return std::ranges::any_of(growthPlanNotReveice_, [this](int level) { return level <= heroLevel_; });
}

void Hero::removeGrowthPlanReceived(int level) {
    eraseFirst(growthPlanNotReveice_, level);
}

}  // namespace game
