#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "production/rules/MonsterPropertyType.h"

/// Genes, chips and materials: their records, and what they cost, yield and add in battle.
///
/// Every function is total: a type or quality that does not exist costs, yields and adds nothing, unless it says
/// otherwise. The codes are plain enums because they travel as numbers in rows, award keys and picture names.
namespace game {

/// Types up to `kDefenceGene` give one bonus, the others two.
enum GeneType : int {
    kHpGene = 1,
    kAttackGene,
    kArmourBreakGene,
    kDefenceGene,
    kHpDefenceGene,
    kAttackArmourBreakGene,
    kHpAttackGene,
    kDefenceArmourBreakGene,
};

enum GeneQuality : int { kGreenGene = 1, kBlueGene, kPurpleGene, kOrangeGene };

/// The first four pay for alterations.
enum GeneMaterialId : int {
    kSilencerMaterial = 1,
    kPromoterMaterial,
    kResponseMaterial,
    kEnhancerMaterial,    ///< Also what breaking down yields.
    kRepairMaterial,      ///< Keeps a gene's levels through an alteration.
    kProtectionMaterial,  ///< Raises the chance of strengthening.
};

inline constexpr int kGeneTypeCount = 8;
inline constexpr int kGeneMaterialCount = 6;
inline constexpr int kMaxAlterLevel = 10;
/// What an alteration takes: so many levels, or else so much of `kRepairMaterial`.
inline constexpr int kLevelsLostByAltering = 3;
inline constexpr int kRepairMaterialPerAlteration = 5;

struct GeneStruct {
    int id = -1;  ///< -1: no such gene.
    int type = 0;
    int quality = 0;
    int useFor = 0;  ///< The monster type that can wear it.
    int level = 0;
    int alterLevel = 0;
    int equipFlag = 0;
    int strength = 0;
    std::string name{};

    /// From [id, type, quality, useFor, level, alterLevel, equipFlag]; the last three may be missing. Levels are
    /// bounded and the strength is computed; the name stays empty.
    static GeneStruct fromRow(const engine::Json& row);
    engine::Json toRow() const;
};

struct GeneChipStruct {
    int type = -1;  ///< -1: no such stack.
    int quality = 0;
    int useFor = 0;
    int number = 0;
    std::string name{};

    bool isKind(int otherType, int otherQuality, int otherUseFor) const {
        return type == otherType && quality == otherQuality && useFor == otherUseFor;
    }
    /// The stack as a request names it.
    engine::Json kindJson() const;
};

struct GeneMaterial {
    int id = 0;
    int number = 0;
};

/// Strengthening a gene of this quality from this level.
struct GeneConfig {
    int quality = -1;  ///< -1: no such row.
    int level = 0;
    int needInfect = 0;
    float successRate = 0;
};

/// The strengthening table.
class GeneUpgradeTable {
public:
    static constexpr const char* kFile = "config_upgrade_gene.txt";

    GeneUpgradeTable() = default;
    /// From rows [quality, level, needInfect, successRate]; anything else is skipped.
    explicit GeneUpgradeTable(const engine::Json& rows);

    bool empty() const { return geneConfigVec_.empty(); }
    GeneConfig getGeneConfig(int quality, int level) const;
    /// The infect that breaking a gene down gives back.
    std::int64_t getResourceNumByQualityAndLevel(int quality, int level, int alterLevel) const;

private:
    std::vector<GeneConfig> geneConfigVec_;
};

int initGeneStrength(int type, int quality, int level, int alterLevel);
/// The hero level at which the slot for a gene type opens.
int getGeneLimitLevel(int type);
int unlockedGeneSlots(int heroLevel);
/// 0 for chips that cannot be composed.
int getChipNeedNumberWhenCompose(int type, int quality);
/// The chance of strengthening with so much of `kProtectionMaterial` spent, at most 1.
float strengthenChance(float successRate, int protectNum);

/// Amounts of materials 1 to 4, in that order.
using AlterMaterials = std::array<int, 4>;
/// The price of going from `alterLevel` to the next. An unknown quality pays as a green gene.
AlterMaterials getGeneAlterNeed(int quality, int alterLevel);
/// What an alteration makes of a gene's levels.
GeneStruct alteredGene(GeneStruct gene, bool useRepair);

/// The `kEnhancerMaterial` in one gene, or in one chip.
int getGeneAnalysisMatNumber(int quality, int type);
int getChipAnalysisConfigNumber(int quality);
/// What breaking a gene down yields, by material id: the above, and 60% of materials 1 to 3 spent on altering it.
std::map<int, int> getAnalGeneMaterial(int type, int quality, int alterLevel);

/// One gene's bonuses: attack and HP as fractions, armour-break and defence as points.
MonsterProperties getGenePropertyInBattle(int type, int quality, int level, int alterLevel);

/// Adds the bonuses of equipped genes to running totals, each keyed by monster type.
void addGeneBonuses(std::span<const GeneStruct> equipped, std::map<int, float>& attack, std::map<int, float>& hp,
                    std::map<int, float>& armourBreak, std::map<int, float>& defence);

/// The warehouse's order: best quality, then most altered, then highest level first.
bool compareByAuality(const GeneStruct& a, const GeneStruct& b);
bool compareGeneChip(const GeneChipStruct& a, const GeneChipStruct& b);

}  // namespace game
