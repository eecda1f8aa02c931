#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/rules/ConfigRows.h"

namespace game {

/// The general config tables, and the lookups in them.
///
/// A table whose file is missing or damaged is empty, and a row of the wrong shape is skipped. Lookups give copies;
/// each says how it shows a miss, and the fallback row of an empty table is all zeros.
struct ConfigTables {
    /// Reads every table. `folder` is put before each file's name: empty, or a path that ends in "/".
    static ConfigTables load(const std::string& folder);

    /// A miss gives the table's last row.
    BuildUpgradeStruct getFixedBuildData(BuildingType type, int level) const;
    /// A miss gives the lowest level's row.
    VipConfigStruct getFixedLevelVipData(int vipLevel) const;
    /// A miss has `level` 0 and the last row's experience.
    LevelUpData getFixedPlayerExpLevelData(int level) const;
    /// Rows for genes and chips are made up from the code. A miss has `type` 0.
    GoodsConfig getFixedGoodData(int type, int id) const;
    /// A miss has `level` -1 and otherwise the last row's values.
    MedalsConfig getFixedMedalsData(int level) const;
    /// The highest rank reached, with `level` -1 for none. `stopAtCap` stops at the first rank of two million medals.
    MedalsConfig getFixedMedalsData(std::int64_t totalMedals, int heroLevel, bool stopAtCap) const;
    /// A miss has `level` -1.
    CheckSpendConfig getFixedCheckSpendData(int level) const;
    /// A miss has `level` -1.
    UpgradeCaptainConfig getFixedCaptainUpgradeData(int level) const;
    /// A miss has `typeA` -1.
    PlanMissionConfig getFixedPlanMissionData(int typeA, int typeB, int code) const;
    /// A miss gives the table's last row.
    PveBuffConfig getFixedPveBuffData(int id, int level) const;
    /// A miss has `id` -1.
    UnionShopStruct getFixedUnionGoodsData(int id) const;
    /// A miss has `chapter` -1.
    UnionCopyStruct getFixedUnionCopyData(int chapter, int section) const;

    const std::vector<GoodsConfig>& getTotalGoodsData() const { return goods; }
    const std::vector<MedalsConfig>& getMedalsConfigData() const { return medals; }
    const std::vector<RegistrationStruct>& getRegisitrationConfigData() const { return registrations; }
    const std::vector<SevenDayConfig>& getSevenDayLoginData() const { return sevenDays; }

    /// Whether a forbidden word occurs in `text`, byte for byte. The list may forbid the space: `ignoreSpace` allows
    /// it.
    bool checkStringHaveBlackWord(std::string_view text, bool ignoreSpace) const;

    // Tables from property lists are in ascending order of their keys, the others in file order.
    std::vector<BuildUpgradeStruct> buildings;
    std::vector<VipConfigStruct> vipLevels;
    std::vector<LevelUpData> playerLevels;
    std::vector<RegistrationStruct> registrations;
    std::vector<GoodsConfig> goods;
    std::vector<PveBuffConfig> pveBuffs;
    std::vector<MedalsConfig> medals;
    std::vector<PlanMissionConfig> planMissions;
    std::vector<CheckSpendConfig> checkSpends;
    std::vector<UpgradeCaptainConfig> captainUpgrades;
    std::vector<std::string> blackWords;
    std::vector<SevenDayConfig> sevenDays;
    std::vector<UnionShopStruct> unionShopData;
    std::vector<UnionCopyStruct> unionCopies;
};

}  // namespace game
