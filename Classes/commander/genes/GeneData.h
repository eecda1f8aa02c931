#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commander/rules/Genes.h"
#include "shell/Prelude.h"

namespace game {

/// Whether the equipped genes can be improved, as the battle-power guide tells it.
struct GeneAdvice {
    enum class State { AtLimit = 0, Possible = 1, CannotAfford = 2 };

    State state = State::AtLimit;
    GeneStruct gene;  ///< The gene to picture; id -1 when none is equipped.
};

/// What the genes of one monster type add up to: attack and HP as fractions, the others as points.
struct GeneBonuses {
    float attack = 0;
    float hp = 0;
    float defence = 0;
    float armourBreak = 0;
};

/// The player's genes, gene chips and gene materials, as the server last told them. The formulas are in
/// commander/rules/Genes.h.
///
/// A lookup that finds nothing gives a default record, whose first field is -1. A document of the wrong kind loads as
/// empty and adds nothing; rows that are no arrays are skipped. Only the operations that say so post on the bus.
class GeneData {
public:
    static GeneData& getInstance();

    /// Loads the strengthening table, once.
    void initGeneConfigData();
    void initGeneStructData(const Json& rows);
    /// The equipped genes alone, as they come at login. Does nothing when some are known already.
    void initEquipedGeneData(const Json& rows);
    void initGeneChipData(const Json& rows);
    void initGeneMaterialData(const Json& counts);
    /// The three loaders above, from the reply to `getGeneSys`.
    void initGeneSystem(const Json& reply);
    /// Forgets everything but the table, and the gene dungeon too.
    void clearAllData();
    /// True until the whole inventory has been loaded.
    bool needLoad() const { return needLoad_; }

    /// The warehouse: the genes that are not equipped.
    const std::vector<GeneStruct>& geneVec() const { return geneVec_; }
    const std::vector<GeneStruct>& equipGeneVec() const { return equipGeneVec_; }
    const std::vector<GeneChipStruct>& geneChipVec() const { return geneChipVec_; }
    const std::vector<GeneMaterial>& materialVec() const { return materialVec_; }

    GeneStruct getGeneStruct(int id) const;
    GeneStruct getGeneStruct(int type, int useFor) const;
    GeneStruct getEquipStruct(int id) const;
    GeneStruct getEquipStruct(int type, int useFor) const;
    std::vector<GeneStruct> getEquipStructByUseFor(int useFor) const;
    GeneChipStruct getCurrentChip(int type, int quality, int useFor) const;
    int getGeneMaterialNumber(int id) const;
    GeneConfig getGeneConfig(int quality, int level) const { return upgrades_.getGeneConfig(quality, level); }

    /// Display texts; empty for an unknown code.
    static std::string getGeneName(int type);
    static std::string getGeneChipName(int type);
    static std::string getMaterialName(int id);
    static std::string getGeneQuality(int quality);
    static std::string getChipQuality(int quality);
    /// A bonus with its label; empty for a property that no gene raises.
    static std::string getMonsterPropertyDes(MonsterPropertyType property, float value);

    /// Appends a new gene to the warehouse, unsorted.
    void addGeneData(int id, int type, int quality, int useFor);
    void sortGeneData();
    /// Subtracting from a stack that does not exist does nothing.
    void updateGeneChipNumber(int type, int quality, int useFor, int number, bool add);
    void updateGeneMaterialNumber(int id, int number, bool add);
    /// Adds counts keyed by material id, and posts that the materials changed.
    void updateGeneMaterial(const Json& counts);
    /// Pays for the alteration that leaves `alterLevel`.
    void subGeneMaterial(int quality, int alterLevel, bool useRepair);
    /// Turns chips into the genes of one row [id, type, quality, useFor] or a list of them, and posts both changes.
    /// Returns the genes made; a row whose chips the warehouse lacks makes none.
    std::vector<GeneStruct> syntheticGene(const Json& composed);

    /// Equips a gene of the warehouse.
    void updateEquipStructs(int id);
    /// Takes an equipped gene back to the warehouse.
    void getDataFromEquipVec(int id);
    void updateGeneStrengthenLevel(int id, bool equipped);
    void subGeneStrengthenLevel(int id, bool equipped);
    void updateAlterLevel(int id, bool equipped);

    /// These two post the change.
    void eraseGene(int id);
    void eraseGeneChip(const GeneChipStruct& chip);
    void eraseQualityAllGene(int quality);
    void eraseQualityAllChip(int quality);

    bool canGeneCompose() const;
    bool canAffordAlteration(const GeneStruct& gene) const;

    /// Previews of breaking down. The totals of a quality leave equipped genes out.
    int getAnalysisGeneChipMatNumber(const GeneChipStruct& chip) const;
    std::int64_t getResourceNumByQualityAndLevel(int quality, int level, int alterLevel) const;
    int getAllGeneAnalysisMatNumber(int quality) const;
    int getAllChipAnalysisMatNumber(int quality) const;
    std::int64_t getAllGeneAnalysisInfect(int quality) const;

    GeneAdvice getGeneUpgradeState() const;
    GeneAdvice getGeneAlterState() const;
    float getGeneUpgradeCompletePercent() const;
    float getGeneAlterCompletePercent() const;

    GeneBonuses getAddPropertyByUseFor(int useFor) const;
    /// Adds the equipped genes' bonuses to running totals, each keyed by monster type.
    void getMonsterAddProperty(std::map<int, float>& attack, std::map<int, float>& hp,
                               std::map<int, float>& armourBreak, std::map<int, float>& defence) const;

private:
    GeneData() = default;

    std::optional<GeneStruct> addGeneAndEraseChip(const Json& row);
    void changeLevels(int id, bool equipped, int levels, int alterLevels);

    bool needLoad_ = true;
    std::vector<GeneStruct> geneVec_;
    std::vector<GeneStruct> equipGeneVec_;
    GeneUpgradeTable upgrades_;
    std::vector<GeneMaterial> materialVec_;
    std::vector<GeneChipStruct> geneChipVec_;
};

}  // namespace game
