/*
 * Answers lookups by scanning the loaded vectors from the front and returning a copy of the first
 * match. What a miss looks like is decided at each call: a real row from the table's end or start,
 * or a row whose key field carries a marker the caller can test. Nothing here changes the tables.
 * The medal search by total and the fallbacks to a first or last row depend on the order in which
 * the tables were loaded.
 */
#include "shell/rules/ConfigTables.h"

#include <algorithm>

#include "shell/rules/Goods.h"

namespace game {
namespace {

constexpr int kMissing = -1;
constexpr int kMedalCap = 2'000'000;

template <class Row, class Matches>
Row findOr(const std::vector<Row>& rows, Matches matches, const Row& fallback) {
    // Of several matching rows the first wins. The fallback is built by the caller before the
    // search, even when a match exists.
    const auto found = std::ranges::find_if(rows, matches);
    return found != rows.end() ? *found : fallback;
}

template <class Row>
Row lastOf(const std::vector<Row>& rows) {
    return rows.empty() ? Row{} : rows.back();
}

/// The row for a miss: `row`, with its key field set to `marker`.
template <class Row>
Row marked(int Row::*key, int marker, Row row = {}) {
    // `row` is a copy, so marking it leaves the table's own row as it was.
    row.*key = marker;
    return row;
}

auto atLevel(int level) {
    // Captures the level by value because the lambda outlives this call. It serves any row type
    // with a `level` field.
    return [level](const auto& row) { return row.level == level; };
}

}  // namespace

BuildUpgradeStruct ConfigTables::getFixedBuildData(BuildingType type, int level) const {
    const auto matches = [&](const auto& row) { return row.type == type && row.level == level; };
    // The fallback is the last row of the whole table, whatever its building type.
    return findOr(buildings, matches, lastOf(buildings));
}

VipConfigStruct ConfigTables::getFixedLevelVipData(int vipLevel) const {
    // The rows are in ascending order, so the front one has the lowest level.
    return findOr(vipLevels, atLevel(vipLevel), vipLevels.empty() ? VipConfigStruct{} : vipLevels.front());
}

LevelUpData ConfigTables::getFixedPlayerExpLevelData(int level) const {
    return findOr(playerLevels, atLevel(level), marked(&LevelUpData::level, 0, lastOf(playerLevels)));
}

GoodsConfig ConfigTables::getFixedGoodData(int type, int id) const {
    // Genes and chips aren't looked up in the table. Their row has only the fields set below;
    // price, name and description stay at their defaults, and it can't be bought.
    if (!isGeneGoods(type, id)) {
        const auto matches = [&](const auto& row) { return row.type == type && row.id == id; };
        return findOr(goods, matches, {});
    }
    GoodsConfig gene;
    gene.type = type;
    gene.id = id;
    gene.couldUse = true;
    gene.useMultiple = isGeneChipGoods(type, id);
    gene.icon = GeneralMethod::getGoodsName(type, id);
    return gene;
}

MedalsConfig ConfigTables::getFixedMedalsData(int level) const {
    return findOr(medals, atLevel(level), marked(&MedalsConfig::level, kMissing, lastOf(medals)));
}

MedalsConfig ConfigTables::getFixedMedalsData(std::int64_t totalMedals, int heroLevel, bool stopAtCap) const {
    MedalsConfig reached{.level = kMissing};
    for (const MedalsConfig& rank : medals) {
        // Stops at the first rank that fails either condition, so a low hero level also blocks
        // every later rank. With ranks at 0, 100 and 500 medals, a total of 300 gives the second
        // if the hero level suffices.
        if (rank.needMedals > totalMedals || rank.needLevel > heroLevel) break;
        reached = rank;
        // Checked after the rank is taken, so the capped rank itself can be reached. If ranks need
        // 1, 2 and 3 million, a total of 5 million gives the second with the flag and the third
        // without, hero level permitting.
        if (stopAtCap && rank.needMedals >= kMedalCap) break;
    }
    return reached;
}

CheckSpendConfig ConfigTables::getFixedCheckSpendData(int level) const {
    return findOr(checkSpends, atLevel(level), {.level = kMissing});
}

UpgradeCaptainConfig ConfigTables::getFixedCaptainUpgradeData(int level) const {
    return findOr(captainUpgrades, atLevel(level), {.level = kMissing});
}

PlanMissionConfig ConfigTables::getFixedPlanMissionData(int typeA, int typeB, int code) const {
    const auto matches = [&](const auto& row) { return row.typeA == typeA && row.typeB == typeB && row.code == code; };
    // Apart from `typeA`, a miss has the defaults: zeros, empty texts and an empty award.
    return findOr(planMissions, matches, marked(&PlanMissionConfig::typeA, kMissing));
}

PveBuffConfig ConfigTables::getFixedPveBuffData(int id, int level) const {
    const auto matches = [&](const auto& row) { return row.id == id && row.level == level; };
    return findOr(pveBuffs, matches, lastOf(pveBuffs));
}

UnionShopStruct ConfigTables::getFixedUnionGoodsData(int id) const {
    const auto matches = [id](const auto& row) { return row.id == id; };
    return findOr(unionShopData, matches, marked(&UnionShopStruct::id, kMissing));
}

UnionCopyStruct ConfigTables::getFixedUnionCopyData(int chapter, int section) const {
    const auto matches = [&](const auto& row) { return row.chapter == chapter && row.section == section; };
    return findOr(unionCopies, matches, marked(&UnionCopyStruct::chapter, kMissing));
}

bool ConfigTables::checkStringHaveBlackWord(std::string_view text, bool ignoreSpace) const {
    return std::ranges::any_of(blackWords, [&](const std::string& word) {
        // Only the entry that is exactly one space is exempt; a longer word with a space in it
        // still counts.
        return !(ignoreSpace && word == " ") && text.find(word) != std::string_view::npos;
    });
}

}  // namespace game
