#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BuildingData.h"
#include "base/rules/NewbieGuideStage.h"
#include "host/Analytics.h"
#include "production/rules/MonsterPropertyType.h"
#include "shell/Prelude.h"

namespace game {

struct BackpacksGoods {
    int type = 0;
    int code = 0;
    int number = 0;
};

/// A bonus won in the story campaign. Type 1 raises production; 2 to 7 raise the monster properties 1 to 6.
struct HeroHaveBuff {
    int type = 0;
    int value = 0;
    float rate = 0;
};

/// A row of the medal ranking.
struct RankingStruct {
    std::string name;
    int level = 0;
    std::int64_t medals = 0;
};

/// The daily sign-in, in the order in which the server sends it.
struct RegisData {
    int haveRegisDays = 0;
    int regisDay = 0;
    int gapDays = 0;
    std::array<int, 3> prizeReceived{};  ///< The prizes of 7, 15 and 30 days.
    int price = 0;                       ///< In gems.
};

enum class GrowthPlanState { NotBought = 1, Locked, Received, Claimable };

/// The client's mirror of the player's role. Setters only store, unless they say more. Amounts are never clamped: the
/// server's next word overwrites them. Documents of the wrong shape read as empty. It outlives a change of account.
class Hero {
public:
    static Hero& getInstance();

    /// Fills this record, and every model that shares the document, after a login or a full refresh.
    void initPersonalData(const Json& document);
    /// Logs out to the login screen and clears the models of the role. This record stays until the next login.
    void changeAccount();

    // Identity
    const std::string& getLocale() const { return locale_; }
    void setLocale(std::string locale) { locale_ = std::move(locale); }
    const std::string& getAccount() const { return account_; }
    void setAccount(std::string account) { account_ = std::move(account); }
    bool getIsVisitor() const { return isVisitor_; }
    void setIsVisitor(bool isVisitor) { isVisitor_ = isVisitor; }
    const std::string& getHeroID() const { return heroID_; }
    void setHeroID(std::string id) { heroID_ = std::move(id); }
    /// The role id as the number that requests carry.
    int getHeroNumber() const;
    /// The path of this role's own `fileName` in the writable folder; no role id can lead out of that folder.
    std::string getRoleFilePath(std::string_view fileName) const;
    const std::string& getHeroNickName() const { return heroNickName_; }
    void setHeroNickName(std::string name) { heroNickName_ = std::move(name); }
    /// 1 is male, anything else female.
    int getSex() const { return sex_; }
    void setSex(int sex) { sex_ = sex; }
    bool getHaveSetName() const { return haveSetName_; }
    void setHaveSetName(bool confirmed) { haveSetName_ = confirmed; }
    /// The base's tile on the world map.
    Vec2 getPositionInWorld() const { return positionInWorld_; }
    void setPositionInWorld(Vec2 tile) { positionInWorld_ = tile; }
    const host::analytics::Account& getanalyticsAccount() const { return analyticsAccount_; }
    void setanalyticsAccount(host::analytics::Account account) { analyticsAccount_ = std::move(account); }
    NewbieGuideStage getNewBieGuide() const { return newBieGuide_; }
    void setNewBieGuide(NewbieGuideStage stage) { newBieGuide_ = stage; }
    bool isInGuide() const { return isGuideRunning(newBieGuide_); }

    // Levels. The experience setters post their message, and with `levelUp` raise the level as far as it goes.
    int getHeroLevel() const { return heroLevel_; }
    void setHeroLevel(int level) { heroLevel_ = level; }
    int getLevelCurExp() const { return levelCurExp_; }
    void setLevelCurExp(int exp, bool levelUp);
    int getHeroLevelUpgradeTotalExp() const;
    int getVipLevel() const { return vipLevel_; }
    void setVipLevel(int level) { vipLevel_ = level; }
    int getVipCurExp() const { return vipCurExp_; }
    void setVipCurExp(int exp, bool levelUp);
    /// What the next VIP level still needs, and needs in all; -1 at the highest level.
    int getVipNeedExp() const;
    int getVipLevelUpgradeTotalExp() const;
    int getVipLevelUpgradeHaveExp() const;
    int getPrestigeLevel() const { return prestigeLevel_; }
    void setPrestigeLevel(int level) { prestigeLevel_ = level; }
    int getPrestigeExp() const { return prestigeExp_; }
    void setPrestigeExp(int exp, bool levelUp);
    int getPrestigeUpgradeNeedExp() const;
    int getCaptainLevel() const { return captainLevel_; }
    void setCaptainLevel(int level) { captainLevel_ = level; }

    // Medals
    /// The stored rank or, when that is 0, the one that the medals and the level have earned.
    int getMedalsLevel() const;
    void setMedalsLevel(int level) { medalsLevel_ = level; }
    std::int64_t getTotalMedals() const { return totalMedals_; }
    void setTotalMedals(std::int64_t medals) { totalMedals_ = medals; }
    int getTodayMedals() const { return todayMedals_; }
    void setTodayMedals(int medals) { todayMedals_ = medals; }
    void increaseMedals(int medals);
    /// Empty outside 1 to 20.
    static std::string getRankName(int rank);
    /// From rows of [name, level, medals].
    void initRankingListData(const Json& rows);
    const std::vector<RankingStruct>& getRankingStructVec() const { return ranking_; }
    void setRankingStructVec(std::vector<RankingStruct> ranking) { ranking_ = std::move(ranking); }
    bool getFirstComeMetalRank() const { return firstComeMetalRank_; }
    void setFirstComeMetalRank(bool notFetched) { firstComeMetalRank_ = notFetched; }

    // The size of one army
    int getArmyNumberOfHeroLevel() const;
    int getArmyNumberOfCaptainLevel() const { return getArmyNumberOfCaptainLevel(captainLevel_); }
    static int getArmyNumberOfCaptainLevel(int level);
    int getArmyNumberOfMedalsLevel() const;
    int getTotalArmyNumber() const;
    /// The server's own figure.
    int getMaxArmyNumber() const { return maxArmyNumber_; }
    void setMaxArmyNumber(int number) { maxArmyNumber_ = number; }
    /// Whether an army screen was opened, so that the arena army must be restored.
    bool getisReductionArmy() const { return isReductionArmy_; }
    void setisReductionArmy(bool opened) { isReductionArmy_ = opened; }

    // Energy and battle power, which post their messages, and gems, which refresh the labels that show them
    int getPower() const { return power_; }
    /// Falling below the ceiling starts the recovery countdown.
    void setPower(int power);
    int getBattlePower() const { return battlePower_; }
    void setBattlePower(int battlePower);
    std::int64_t getLastBattlePower() const { return lastBattlePower_; }
    void setLastBattlePower(std::int64_t battlePower) { lastBattlePower_ = battlePower; }
    bool getShowPowerChange() const { return showPowerChange_; }
    void setShowPowerChange(bool due) { showPowerChange_ = due; }
    int getHeroGems() const { return heroGems_; }
    void setHeroGems(int gems);
    void updateGems(int gems, bool add);

    // Resources. All but `setHeroData` post `ResourcesChanged`.
    const ResourcesData& getHeroData() const { return heroData_; }
    void setHeroData(const ResourcesData& stock) { heroData_ = stock; }
    std::int64_t getResNumberByType(ResourceType type) const { return heroData_.get(type); }
    void updateResource(ResourceType type, std::int64_t amount, bool add);
    void updateIron(std::int64_t amount, bool add) { updateResource(ResourceType::Iron, amount, add); }
    void updateOil(std::int64_t amount, bool add) { updateResource(ResourceType::Oil, amount, add); }
    void updateCrystal(std::int64_t amount, bool add) { updateResource(ResourceType::Crystal, amount, add); }
    void updateVirus(std::int64_t amount, bool add) { updateResource(ResourceType::Virus, amount, add); }
    void updateInfect(std::int64_t amount, bool add) { updateResource(ResourceType::Infect, amount, add); }
    /// Pays a cost, and takes one back.
    void supData(const ResourcesData& cost);
    void addData(const ResourcesData& refund);
    /// Overwrites the stock.
    void updateHeroRes(std::int64_t crystal, std::int64_t oil, std::int64_t iron, std::int64_t infect,
                       std::int64_t virus);
    void deductResource(const std::map<ResourceType, int>& cost);
    /// Adds the members "iron", "oil", "crystal", "virus" and "infect" that are present.
    void updateRes(const Json& amounts);
    ResourcesData getResourceCapacity() const;
    /// How much of each resource is safe from plunder.
    std::int64_t getWarehouseProtect() const;

    // Awards
    /// Applies an award object and returns the text that names its members. With `popup`, toasts `text` with that
    /// text for "[award]". Null does nothing.
    std::string addAward(const Json& award, std::string_view text = {}, bool popup = false);
    /// Applies a spend object; `item` names a gem purchase for the analytics.
    void spendProcess(const Json& spend, std::string_view item = {});

    // Buildings. A search that finds nothing gives null.
    const std::vector<BuildingPtr>& getResBuildDataVec() const { return buildings_; }
    void setResBuildDataVec(std::vector<BuildingPtr> buildings) { buildings_ = std::move(buildings); }
    /// Null, or a building that is listed already, adds nothing.
    void buildingPushBack(BuildingPtr building);
    void clearBuildingData() { buildings_.clear(); }
    void eraseBuildingData(int autoID);
    BuildingPtr getBuildingUpdateData(int autoID) const;
    /// The last building of a kind.
    BuildingPtr getDataByType(BuildingType type) const;
    std::vector<BuildingPtr> getBuildingByType(BuildingType type) const;
    int getMaxLevelByType(BuildingType type) const;
    /// The first of the highest built buildings of a kind.
    BuildingPtr getCloseToBuild(BuildingType type) const;
    /// The buildings as the rules take them.
    std::vector<BuildingValue> getBuildingValues() const;
    /// What stands on the free base-map slot that the command centre unlocks at `slotLevel`; null for other kinds.
    static BuildingPtr createNewBuilding(BuildingType type, int slotLevel);
    /// The description of a kind at a level.
    static std::string getupgradeChanges(BuildingType type, int level);
    /// The seats bought for the building queue.
    int getHadBuyBuild() const { return hadBuyBuild_; }
    void setHadBuyBuild(int seats) { hadBuyBuild_ = seats; }

    // Backpack. Mind the orders of type and code.
    const std::vector<BackpacksGoods>& getBackpack() const { return backpack_; }
    /// From rows of [type, code, number].
    void initGoodsData(const Json& rows);
    /// Its number is 0 when the player has none.
    BackpacksGoods getDataFromBackpack(int code, int type) const;
    /// An entry that runs out is removed.
    void setGoodsTopack(int type, int code, bool add, int number);
    /// An entry that runs out stays, at 0.
    void updateMaterial(int code, int type, int number, bool add);

    // Campaign buffs
    const std::vector<HeroHaveBuff>& getHeroBuffs() const { return buffs_; }
    /// From rows of [type, value].
    void initHeroBuff(const Json& rows);
    void updateHeroBuff(int type, int value);
    float getResourceProWithPveBuff() const;
    /// Adds the buffs to `properties`.
    void getMonsterAddProperty(MonsterProperties& properties) const;

    // Daily counters
    int getBuyPowerToday() const { return buyPowerToday_; }
    void setBuyPowerToday(int times) { buyPowerToday_ = times; }
    int getLuckyDrawToday() const { return luckyDrawToday_; }
    void setLuckyDrawToday(int times) { luckyDrawToday_ = times; }
    int getSuperDrawToday() const { return superDrawToday_; }
    void setSuperDrawToday(int times) { superDrawToday_ = times; }
    int getExPrestigeToday() const { return exPrestigeToday_; }
    void setExPrestigeToday(int times) { exPrestigeToday_ = times; }

    // Sign-in and the first seven days
    void initRegisData(const Json& values);
    RegisData& getRegisData() { return regisData_; }
    const RegisData& getRegisData() const { return regisData_; }
    void updateHaveRegisDays(int added);
    void updateRegisDay(int added);
    void updateGapDays(int days) { regisData_.gapDays = days; }
    /// Days since the role was created.
    int getSignInDays() const { return signInDays_; }
    void setSignInDays(int days) { signInDays_ = days; }
    const std::vector<int>& getSevenDayNotReveice() const { return sevenDayNotReveice_; }
    void setSevenDayNotReveice(std::vector<int> days) { sevenDayNotReveice_ = std::move(days); }
    void deleteNotReceiveDay(int day);

    // Growth plan and month card
    bool getBuyGrowthPlan() const { return buyGrowthPlan_; }
    void setBuyGrowthPlan(bool bought) { buyGrowthPlan_ = bought; }
    const std::vector<int>& getGrowthPlanNotReveice() const { return growthPlanNotReveice_; }
    void setGrowthPlanNotReveice(std::vector<int> levels) { growthPlanNotReveice_ = std::move(levels); }
    GrowthPlanState growthPlanStateWithLevel(int level) const;
    bool isExistGrowthPlanReceive() const;
    void removeGrowthPlanReceived(int level);
    /// Days left; -1 without a card.
    int getMonthCardRemain() const { return monthCardRemain_; }
    void setMonthCardRemain(int days) { monthCardRemain_ = days; }
    bool getCouldRecMonthCard() const { return couldRecMonthCard_; }
    void setCouldRecMonthCard(bool ready) { couldRecMonthCard_ = ready; }

    // One-time flags
    bool getHonoursStatus() const { return honoursStatus_; }
    void setHonoursStatus(bool status) { honoursStatus_ = status; }
    bool getGeneCopyAvailabel() const { return geneCopyAvailabel_; }
    void setGeneCopyAvailabel(bool open) { geneCopyAvailabel_ = open; }
    bool getRecUnionAward() const { return recUnionAward_; }
    void setRecUnionAward(bool received) { recUnionAward_ = received; }
    bool getCompleteFirstPay() const { return completeFirstPay_; }
    void setCompleteFirstPay(bool done) { completeFirstPay_ = done; }
    bool getCouldGetReinforce() const { return couldGetReinforce_; }
    void setCouldGetReinforce(bool ready) { couldGetReinforce_ = ready; }

private:
    std::string locale_;
    std::string account_;
    std::string heroID_;
    std::string heroNickName_;
    Vec2 positionInWorld_;
    host::analytics::Account analyticsAccount_;
    NewbieGuideStage newBieGuide_ = NewbieGuideStage::Unknown;
    int sex_ = 0;

    int heroLevel_ = 1;
    int levelCurExp_ = 0;
    int vipLevel_ = 0;
    int vipCurExp_ = 0;
    int prestigeLevel_ = 0;
    int prestigeExp_ = 0;
    int captainLevel_ = 0;
    int medalsLevel_ = 0;
    int todayMedals_ = 0;
    std::int64_t totalMedals_ = 0;
    std::vector<RankingStruct> ranking_;

    int maxArmyNumber_ = 0;
    int power_ = 0;
    int battlePower_ = 0;
    std::int64_t lastBattlePower_ = 0;
    int heroGems_ = 0;
    ResourcesData heroData_;
    std::vector<BuildingPtr> buildings_;
    int hadBuyBuild_ = 0;
    std::vector<BackpacksGoods> backpack_;
    std::vector<HeroHaveBuff> buffs_;

    int buyPowerToday_ = 0;
    int luckyDrawToday_ = 0;
    int superDrawToday_ = 0;
    int exPrestigeToday_ = 0;
    RegisData regisData_;
    int signInDays_ = 0;
    std::vector<int> sevenDayNotReveice_;
    std::vector<int> growthPlanNotReveice_;
    int monthCardRemain_ = 0;

    bool isVisitor_ = false;
    bool haveSetName_ = false;
    bool firstComeMetalRank_ = true;
    bool isReductionArmy_ = false;
    bool showPowerChange_ = false;
    bool buyGrowthPlan_ = false;
    bool couldRecMonthCard_ = false;
    bool honoursStatus_ = false;
    bool geneCopyAvailabel_ = false;
    bool recUnionAward_ = false;
    bool completeFirstPay_ = false;
    bool couldGetReinforce_ = false;
};

}  // namespace game
