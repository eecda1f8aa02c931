/*
 * Turns a gene's type, quality, level and alterations into strength, battle bonuses, prices and
 * refunds. The numbers come from constant tables indexed by code minus one, so the codes are
 * range-checked before a lookup, and an unknown quality reads as a row of zeros. Strengthening
 * costs are the exception: they are loaded from rows into the upgrade table, which breaking down a
 * gene sums up again.
 */
#include "commander/rules/Genes.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

using engine::Json;
using Property = MonsterPropertyType;

/// Far above any hero level, and low enough that no formula overflows.
constexpr int kGeneLevelBound = 9999;

// Indexed by gene type minus one. `unlockedGeneSlots` counts the entries reached, so a hero at
// level 26 has four slots.
constexpr std::array<int, kGeneTypeCount> kSlotLevels{8, 10, 15, 25, 35, 45, 55, 65};

/// What each gene type raises. A type with a single bonus names it twice.
constexpr std::array<std::array<Property, 2>, kGeneTypeCount> kBonusesOfType{{
    {Property::Hp, Property::Hp},
    {Property::Attack, Property::Attack},
    {Property::ArmorBreak, Property::ArmorBreak},
    {Property::Defence, Property::Defence},
    {Property::Hp, Property::Defence},
    {Property::Attack, Property::ArmorBreak},
    {Property::Hp, Property::Attack},
    {Property::Defence, Property::ArmorBreak},
}};

struct Growth {
    float perLevel = 0;
    float perAlteration = 0;
};

/// A number that depends on how many bonuses the gene's type gives.
struct ByBonuses {
    int single = 0;
    int twofold = 0;
};

struct QualityRow {
    Growth fraction{};
    Growth points{};
    std::array<int, 3> strengthPerLevel{};  ///< For a fraction, for points, for two bonuses.
    int strengthPerAlteration = 0;
    ByBonuses chipsNeeded{};
    ByBonuses geneYield{};
    int chipYield = 0;
    int infectPerAlteration = 0;
};

// Indexed by quality minus one. Orange grows per level but not per alteration, and its other
// numbers stay zero, so its strength, chip price and yields come out as 0.
constexpr std::array<QualityRow, 4> qualityCoefficientTable{{
    {{0.01F, 0.075F}, {0.6F, 4.5F}, {8, 12, 20}, 60, {0, 0}, {50, 80}, 0, 1500},
    {{0.0125F, 0.1F}, {0.75F, 6.0F}, {10, 15, 25}, 120, {3, 5}, {300, 500}, 100, 2000},
    {{0.015F, 0.125F}, {0.9F, 8.0F}, {12, 17, 30}, 180, {5, 8}, {1000, 1600}, 200, 3000},
    {{0.015F, 0}, {0.9F, 0}},
}};

constexpr bool isGeneType(int type) {
    return type >= 1 && type <= kGeneTypeCount;
}

constexpr bool isQuality(int quality) {
    return quality >= kGreenGene && quality <= kOrangeGene;
}

constexpr bool hasSingleBonus(int type) {
    return type >= kHpGene && type <= kDefenceGene;
}

QualityRow rowOf(int quality) {
    return isQuality(quality) ? qualityCoefficientTable[quality - 1] : QualityRow{};
}

// The type is checked first because `hasSingleBonus` is also false for an unknown type, which
// would otherwise get the twofold number.
int pick(ByBonuses numbers, int type) {
    if (!isGeneType(type)) return 0;
    return hasSingleBonus(type) ? numbers.single : numbers.twofold;
}

}  // namespace

GeneStruct GeneStruct::fromRow(const Json& row) {
    GeneStruct gene{.id = row[0].asInt(),
                    .type = row[1].asInt(),
                    .quality = row[2].asInt(),
                    .useFor = row[3].asInt(),
                    .level = std::clamp(row[4].asInt(), 0, kGeneLevelBound),
                    .alterLevel = std::clamp(row[5].asInt(), 0, kMaxAlterLevel),
                    .equipFlag = row[6].asInt()};
    // Has to follow the clamps above, since it multiplies the bounded levels.
    gene.strength = initGeneStrength(gene.type, gene.quality, gene.level, gene.alterLevel);
    return gene;
}

Json GeneStruct::toRow() const {
    return Json::array({id, type, quality, useFor, level, alterLevel, equipFlag});
}

engine::Json GeneChipStruct::kindJson() const {
    return {{"type", type}, {"quality", quality}, {"useFor", useFor}};
}

GeneUpgradeTable::GeneUpgradeTable(const Json& rows) {
    for (const Json& row : rows.items()) {
        if (row.isArray()) geneConfigVec_.push_back({row[0].asInt(), row[1].asInt(), row[2].asInt(), row[3].asFloat()});
    }
}

// Searches from the back, so of two rows for the same quality and level the later one counts.
// Without a match `needInfect` is 0.
GeneConfig GeneUpgradeTable::getGeneConfig(int quality, int level) const {
    const auto row = std::find_if(geneConfigVec_.rbegin(), geneConfigVec_.rend(), [&](const GeneConfig& candidate) {
        return candidate.quality == quality && candidate.level == level;
    });
    return row != geneConfigVec_.rend() ? *row : GeneConfig{};
}

// Half the infect of the alterations and of table rows 1 to `level`, halved once after summing. A
// green gene altered twice at level 0 gives 2 * 1500 / 2 = 1500.
std::int64_t GeneUpgradeTable::getResourceNumByQualityAndLevel(int quality, int level, int alterLevel) const {
    std::int64_t worth = std::int64_t{alterLevel} * rowOf(quality).infectPerAlteration;
    for (int reached = 1; reached <= level; ++reached) worth += getGeneConfig(quality, reached).needInfect;
    return worth / 2;
}

// Types 1 and 2 read column 0, types 3 and 4 column 1, two-bonus types column 2. Level 0 already
// counts as one step: a blue armour-break gene at level 4 with 2 alterations has 15 * 5 + 120 * 2
// = 315.
int initGeneStrength(int type, int quality, int level, int alterLevel) {
    const QualityRow row = rowOf(quality);
    const int column = hasSingleBonus(type) ? (type - 1) / 2 : 2;
    return row.strengthPerLevel[column] * (level + 1) + row.strengthPerAlteration * alterLevel;
}

int getGeneLimitLevel(int type) {
    return isGeneType(type) ? kSlotLevels[type - 1] : 0;
}

int unlockedGeneSlots(int heroLevel) {
    return static_cast<int>(std::ranges::count_if(kSlotLevels, [&](int opensAt) { return heroLevel >= opensAt; }));
}

int getChipNeedNumberWhenCompose(int type, int quality) {
    return pick(rowOf(quality).chipsNeeded, type);
}

float strengthenChance(float successRate, int protectNum) {
    return static_cast<float>(std::min(successRate + 0.05 * protectNum, 1.0));
}

// Works on a copy of the gene. Without repair, level 7 becomes 4 and level 2 becomes 0.
GeneStruct alteredGene(GeneStruct gene, bool useRepair) {
    ++gene.alterLevel;
    if (!useRepair) gene.level = std::max(gene.level - kLevelsLostByAltering, 0);
    return gene;
}

// Quality multiplies the number of the alteration being bought: purple going from 1 to 2 pays 2 *
// 3 = 6 units, which is {30, 60, 300, 15000}.
AlterMaterials getGeneAlterNeed(int quality, int alterLevel) {
    const int units = (alterLevel + 1) * (isQuality(quality) ? quality : 1);
    return {5 * units, 10 * units, 50 * units, 2500 * units};
}

int getGeneAnalysisMatNumber(int quality, int type) {
    return pick(rowOf(quality).geneYield, type);
}

int getChipAnalysisConfigNumber(int quality) {
    return rowOf(quality).chipYield;
}

// Adds up the price of each alteration made. Green altered twice spent 1 + 2 = 3 units, so 9, 18
// and 90 of materials 1 to 3 come back. Enhancers spent on altering are not refunded; their entry
// is the fixed yield.
std::map<int, int> getAnalGeneMaterial(int type, int quality, int alterLevel) {
    constexpr double kRefundedShare = 0.6;
    std::map<int, int> yield{{kEnhancerMaterial, getGeneAnalysisMatNumber(quality, type)}};
    for (int id = kSilencerMaterial; id <= kResponseMaterial; ++id) {
        int spent = 0;
        for (int left = 0; left < alterLevel; ++left) spent += getGeneAlterNeed(quality, left)[id - 1];
        yield[id] = static_cast<int>(kRefundedShare * spent);
    }
    return yield;
}

// Each bonus of a two-bonus gene is weighted by 0.8. A green HP gene at level 4 with 2 alterations
// gives 0.01 * 5 + 2 * 0.075 = 0.2, and an HP and defence gene 0.16 of HP.
MonsterProperties getGenePropertyInBattle(int type, int quality, int level, int alterLevel) {
    if (!isGeneType(type)) return {};
    const QualityRow row = rowOf(quality);
    const float weight = hasSingleBonus(type) ? 1.0F : 0.8F;
    const auto levels = static_cast<float>(level + 1);
    const auto alterations = static_cast<float>(alterLevel);

    MonsterProperties bonuses;
    // A single-bonus type passes here twice and still gets one bonus, because the value is
    // assigned and not added.
    for (const Property property : kBonusesOfType[type - 1]) {
        const Growth growth = property == Property::Attack || property == Property::Hp ? row.fraction : row.points;
        // Single precision and in this order, as the server rounds it.
        bonuses[property] = (growth.perLevel * weight) * levels + (alterations * growth.perAlteration) * weight;
    }
    return bonuses;
}

void addGeneBonuses(std::span<const GeneStruct> equipped, std::map<int, float>& attack, std::map<int, float>& hp,
                    std::map<int, float>& armourBreak, std::map<int, float>& defence) {
    for (const GeneStruct& gene : equipped) {
        for (const auto& [property, value] :
             getGenePropertyInBattle(gene.type, gene.quality, gene.level, gene.alterLevel)) {
            switch (property) {
                case Property::Attack: attack[gene.useFor] += value; break;
                case Property::Hp: hp[gene.useFor] += value; break;
                case Property::ArmorBreak: armourBreak[gene.useFor] += value; break;
                case Property::Defence: defence[gene.useFor] += value; break;
                default: break;
            }
        }
    }
}

bool compareByAuality(const GeneStruct& a, const GeneStruct& b) {
    return std::tie(a.quality, a.alterLevel, a.level) > std::tie(b.quality, b.alterLevel, b.level);
}

bool compareGeneChip(const GeneChipStruct& a, const GeneChipStruct& b) {
    return a.quality > b.quality;
}

}  // namespace game
