/*
 * Keeps the player's genes, chips and materials in four lists: warehouse genes, equipped genes,
 * chip stacks and material counts. Server replies fill the lists, screens read them through
 * lookups that return copies, and the change methods repeat on this side what a server reply has
 * granted. A gene sits in one of the two gene lists and moves between them when it is put on or
 * taken off. The warehouse list is sorted again after a gene joins it or changes level, and the
 * equipped list keeps the order of arrival. Some changes post on the bus while others leave that
 * to the caller.
 */
#include "commander/genes/GeneData.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "commander/Screens.h"
#include "commander/genes/GeneCopyData.h"
#include "engine/storage/Files.h"
#include "net/MsgDispatch.h"
#include "shell/Captioned.h"
#include "shell/Locallanguage.h"
#include "shell/PlatformOperation.h"

namespace game {
namespace {

using Genes = std::vector<GeneStruct>;

/// The text of the key for `code`, the first key being that of `firstCode`.
std::string textOfCode(int code, int firstCode, std::initializer_list<std::string_view> keys) {
    // The offset from firstCode is the index into the keys, so four keys cover firstCode to
    // firstCode + 3. Both bounds are tested because the code may come straight from a server row.
    if (code < firstCode || code - firstCode >= std::ssize(keys)) return "";
    return tr(std::data(keys)[code - firstCode]);
}

// The name is looked up from the type here, so a stored gene carries its display text in the
// language in use when it was read.
GeneStruct readGene(const Json& row) {
    GeneStruct gene = GeneStruct::fromRow(row);
    gene.name = GeneData::getGeneName(gene.type);
    return gene;
}

template <class Iterator, class Predicate>
auto copyOfFirst(Iterator begin, Iterator end, Predicate matches) {
    // Pass reverse iterators to get the last match instead of the first. The result is a copy, so
    // changing it leaves the list as it was.
    const auto found = std::find_if(begin, end, matches);
    return found != end ? *found : std::iter_value_t<Iterator>{};
}

auto withId(int id) {
    return [id](const GeneStruct& gene) { return gene.id == id; };
}

auto forSlot(int type, int useFor) {
    return [=](const GeneStruct& gene) { return gene.type == type && gene.useFor == useFor; };
}

auto ofKind(int type, int quality, int useFor) {
    return [=](const GeneChipStruct& stack) { return stack.isKind(type, quality, useFor); };
}

// Both lists must be different objects: push_back may reallocate `to`, and the iterator into
// `from` has to stay valid for the erase. The whole record moves, so levels and strength survive.
// An unknown id changes nothing.
void moveGene(int id, Genes& from, Genes& to, int equipFlag) {
    const auto gene = std::ranges::find_if(from, withId(id));
    if (gene == from.end()) return;
    gene->equipFlag = equipFlag;
    to.push_back(std::move(*gene));
    from.erase(gene);
}

/// Possible when any gene can be improved; otherwise the verdict on the last one.
template <class Judge>
GeneAdvice advise(const Genes& equipped, Judge judge) {
    // ranges::min needs at least one element, so no equipped genes means the default advice:
    // AtLimit with no gene to picture.
    if (equipped.empty()) return {};
    GeneAdvice advice;
    // The pictured gene has the smallest product of useFor and type, whatever its verdict. A gene
    // with useFor 1 and type 5 (5) comes before one with useFor 2 and type 3 (6). The product is
    // taken in 64 bits so that it cannot overflow.
    advice.gene =
        std::ranges::min(equipped, {}, [](const GeneStruct& gene) { return std::int64_t{gene.useFor} * gene.type; });
    for (const GeneStruct& gene : equipped) {
        advice.state = judge(gene);
        if (advice.state == GeneAdvice::State::Possible) break;
    }
    return advice;
}

// Cost is judged first, so a gene that is at its limit and also too dear reads as CannotAfford.
GeneAdvice::State verdict(bool affordable, bool belowLimit) {
    if (!affordable) return GeneAdvice::State::CannotAfford;
    return belowLimit ? GeneAdvice::State::Possible : GeneAdvice::State::AtLimit;
}

/// How far the open slots have come towards `limit` each.
float completion(const Genes& equipped, int GeneStruct::*progress, int limit) {
    // With a limit of 20 and three open slots, 60 is possible, and levels adding up to 30 give
    // 0.5. With no open slot or a limit of 0 the result is 0, which avoids a division by zero.
    const double possible = static_cast<double>(limit) * unlockedGeneSlots(Hero::getInstance().getHeroLevel());
    double reached = 0;
    for (const GeneStruct& gene : equipped) reached += gene.*progress;
    return possible > 0 ? static_cast<float>(reached / possible) : 0;
}

}  // namespace

GeneData& GeneData::getInstance() {
    static GeneData instance;
    return instance;
}

void GeneData::initGeneConfigData() {
    // An empty table counts as not loaded, so a read that yields nothing is tried again at the
    // next call.
    if (upgrades_.empty())
        upgrades_ = GeneUpgradeTable(files::readJson(PlatformOperation::getUIPath() + GeneUpgradeTable::kFile));
}

// Replaces both gene lists, including equipped genes already known from login, and sorts each row
// by its equipFlag.
void GeneData::initGeneStructData(const Json& rows) {
    geneVec_.clear();
    equipGeneVec_.clear();
    // Cleared even when there are no rows, so that an empty inventory counts as loaded.
    needLoad_ = false;
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        GeneStruct gene = readGene(row);
        (gene.equipFlag != 0 ? equipGeneVec_ : geneVec_).push_back(std::move(gene));
    }
    sortGeneData();
}

// Leaves needLoad_ alone, since the warehouse is still unknown after this. The guard keeps a
// second call from listing the same genes twice.
void GeneData::initEquipedGeneData(const Json& rows) {
    if (!equipGeneVec_.empty()) return;
    for (const Json& row : rows.items()) {
        if (row.isArray()) equipGeneVec_.push_back(readGene(row));
    }
}

void GeneData::initGeneChipData(const Json& rows) {
    geneChipVec_.clear();
    for (const Json& row : rows.items()) {
        if (!row.isArray()) continue;
        // The columns are type, quality, useFor and number, in the order of the fields of
        // GeneChipStruct.
        const int type = row[0].asInt();
        geneChipVec_.push_back({type, row[1].asInt(), row[2].asInt(), row[3].asInt(), getGeneChipName(type)});
    }
    std::ranges::stable_sort(geneChipVec_, compareGeneChip);
}

void GeneData::initGeneMaterialData(const Json& counts) {
    materialVec_.clear();
    // The ids arrive as the member names of a JSON object, hence as text, and are turned into
    // numbers here.
    for (const auto& [id, count] : counts.members()) materialVec_.push_back({myConvert<int>(id), count.asInt()});
}

void GeneData::initGeneSystem(const Json& reply) {
    initGeneStructData(reply["gene"]);
    initGeneMaterialData(reply["material"]);
    initGeneChipData(reply["geneChip"]);
}

void GeneData::clearAllData() {
    geneVec_.clear();
    equipGeneVec_.clear();
    materialVec_.clear();
    geneChipVec_.clear();
    // Makes needLoad() true again, so that screens wait for a fresh inventory.
    needLoad_ = true;
    GeneCopyData::getInstance().clearAllData();
}

GeneStruct GeneData::getGeneStruct(int id) const {
    // Searches from the back, so the gene nearest the end wins should an id occur twice.
    return copyOfFirst(geneVec_.rbegin(), geneVec_.rend(), withId(id));
}

GeneStruct GeneData::getGeneStruct(int type, int useFor) const {
    // Searches from the front, so of several genes for one slot the first in the warehouse order
    // is taken.
    return copyOfFirst(geneVec_.begin(), geneVec_.end(), forSlot(type, useFor));
}

GeneStruct GeneData::getEquipStruct(int id) const {
    return copyOfFirst(equipGeneVec_.begin(), equipGeneVec_.end(), withId(id));
}

GeneStruct GeneData::getEquipStruct(int type, int useFor) const {
    // Searches from the back because updateEquipStructs appends: should two genes share a slot,
    // the one put on last is found.
    return copyOfFirst(equipGeneVec_.rbegin(), equipGeneVec_.rend(), forSlot(type, useFor));
}

Genes GeneData::getEquipStructByUseFor(int useFor) const {
    Genes worn = equipGeneVec_;
    std::erase_if(worn, [&](const GeneStruct& gene) { return gene.useFor != useFor; });
    return worn;
}

GeneChipStruct GeneData::getCurrentChip(int type, int quality, int useFor) const {
    return copyOfFirst(geneChipVec_.begin(), geneChipVec_.end(), ofKind(type, quality, useFor));
}

int GeneData::getGeneMaterialNumber(int id) const {
    const auto stack = std::ranges::find(materialVec_, id, &GeneMaterial::id);
    return stack != materialVec_.end() ? stack->number : 0;
}

std::string GeneData::getGeneName(int type) {
    return textOfCode(type, kHpGene, {"L_hjjy", "L_cbjy", "L_qljy", "L_xfjy", "L_scjy", "L_jhjy", "L_tbjy", "L_rzjy"});
}

std::string GeneData::getGeneChipName(int type) {
    return tr("L_jyfz", {{"name", getGeneName(type)}});
}

std::string GeneData::getMaterialName(int id) {
    return textOfCode(id, kSilencerMaterial, {"L_cmz", "L_qdz", "L_fyyj", "L_zqz", "L_jyxf", "L_jybh"});
}

std::string GeneData::getGeneQuality(int quality) {
    return textOfCode(quality, kGreenGene, {"L_lsjy", "L_lansjy", "L_zsjy", "L_csjy"});
}

std::string GeneData::getChipQuality(int quality) {
    return textOfCode(quality, kGreenGene, {"L_lssp", "L_lanssp", "L_zssp", "L_cssp"});
}

std::string GeneData::getMonsterPropertyDes(MonsterPropertyType property, float value) {
    switch (property) {
        // Attack and HP are fractions shown as percentages, so 0.125 reads 12.50%. The two kinds
        // below are points and are printed as they are.
        case MonsterPropertyType::Attack: return captioned("L_gjjc", fmt::format("{:.2f}%", value * 100));
        case MonsterPropertyType::Hp: return captioned("L_smjc", fmt::format("{:.2f}%", value * 100));
        case MonsterPropertyType::ArmorBreak: return captioned("L_pjjc", fmt::format("{:.2f}", value));
        case MonsterPropertyType::Defence: return captioned("L_hjjc", fmt::format("{:.2f}", value));
        default: return "";
    }
}

void GeneData::addGeneData(int id, int type, int quality, int useFor) {
    // Builds the same kind of row as the server sends, so new genes pass through readGene and get
    // their name. Then the equip tab is refreshed directly, without a post on the bus.
    geneVec_.push_back(readGene(Json::array({id, type, quality, useFor})));
    updateTipMask();
}

void GeneData::sortGeneData() {
    std::ranges::stable_sort(geneVec_, compareByAuality);
}

// A new stack goes to the end of the list without sorting. A stack that falls to zero is kept
// here; addGeneAndEraseChip removes its own when used up.
void GeneData::updateGeneChipNumber(int type, int quality, int useFor, int number, bool add) {
    const auto stack = std::ranges::find_if(geneChipVec_, ofKind(type, quality, useFor));
    if (stack != geneChipVec_.end()) {
        stack->number = saturatingChange(stack->number, number, add);
    } else if (add) {
        geneChipVec_.push_back({type, quality, useFor, number, getGeneChipName(type)});
    }
}

void GeneData::updateGeneMaterialNumber(int id, int number, bool add) {
    const auto stack = std::ranges::find(materialVec_, id, &GeneMaterial::id);
    if (stack != materialVec_.end()) {
        stack->number = saturatingChange(stack->number, number, add);
    } else if (add) {
        materialVec_.push_back({id, number});
    }
}

void GeneData::updateGeneMaterial(const Json& counts) {
    // Null means no change and posts nothing, while an object without members still posts.
    if (counts.isNull()) return;
    for (const auto& [id, count] : counts.members()) updateGeneMaterialNumber(myConvert<int>(id), count.asInt(), true);
    post(DispatchMsgType::GeneMaterialsChanged);
}

// Call this with the level before updateAlterLevel raises it, because the price depends on it.
// Stock is not checked and nothing is posted.
void GeneData::subGeneMaterial(int quality, int alterLevel, bool useRepair) {
    int id = kSilencerMaterial;
    // The needs belong to consecutive ids from kSilencerMaterial on: needs of 5, 3 and 2 are taken
    // from that id, the next one and the one after. canAffordAlteration walks them in the same
    // order.
    for (const int need : getGeneAlterNeed(quality, alterLevel)) updateGeneMaterialNumber(id++, need, false);
    if (useRepair) updateGeneMaterialNumber(kRepairMaterial, kRepairMaterialPerAlteration, false);
}

std::vector<GeneStruct> GeneData::syntheticGene(const Json& composed) {
    std::vector<GeneStruct> made;
    const auto compose = [this, &made](const Json& row) {
        if (auto gene = addGeneAndEraseChip(row)) made.push_back(*std::move(gene));
    };
    // The first element tells the shape: an array means a list of rows, a number means that
    // `composed` is itself one row. Anything else makes no gene, yet both posts below still go
    // out.
    if (composed[0].isArray()) {
        for (const Json& row : composed.items()) compose(row);
    } else if (composed[0].isNumber()) {
        compose(composed);
    }
    post(DispatchMsgType::GeneChipsChanged);
    post(DispatchMsgType::GenesChanged);
    return made;
}

// Without a matching stack the gene is not added either, so chips and genes change together or not
// at all.
std::optional<GeneStruct> GeneData::addGeneAndEraseChip(const Json& row) {
    const GeneStruct gene = GeneStruct::fromRow(row);
    const auto stack = std::ranges::find_if(geneChipVec_, ofKind(gene.type, gene.quality, gene.useFor));
    if (stack == geneChipVec_.end()) return std::nullopt;

    stack->number = saturatingSubtract(stack->number, getChipNeedNumberWhenCompose(gene.type, gene.quality));
    // With a need of 20, a stack of 25 keeps 5 and a stack of 20 disappears. The iterator must not
    // be used after the erase; `gene` is a separate copy and stays usable.
    if (stack->number < 1) geneChipVec_.erase(stack);
    addGeneData(gene.id, gene.type, gene.quality, gene.useFor);
    sortGeneData();
    return gene;
}

// Does not look at what the slot already holds; the caller first returns that gene with
// getDataFromEquipVec. Neither of the two posts.
void GeneData::updateEquipStructs(int id) {
    moveGene(id, geneVec_, equipGeneVec_, 1);
}

void GeneData::getDataFromEquipVec(int id) {
    moveGene(id, equipGeneVec_, geneVec_, 0);
    // moveGene appends, so the warehouse has to be put back in order.
    sortGeneData();
}

void GeneData::updateGeneStrengthenLevel(int id, bool equipped) {
    changeLevels(id, equipped, 1, 0);
}

void GeneData::subGeneStrengthenLevel(int id, bool equipped) {
    changeLevels(id, equipped, -kLevelsLostByAltering, 0);
}

void GeneData::updateAlterLevel(int id, bool equipped) {
    changeLevels(id, equipped, 0, 1);
}

// Shared by the three methods above; one call can change both levels. An id missing from the
// chosen list is ignored.
void GeneData::changeLevels(int id, bool equipped, int levels, int alterLevels) {
    Genes& genes = equipped ? equipGeneVec_ : geneVec_;
    const auto gene = std::ranges::find_if(genes, withId(id));
    if (gene == genes.end()) return;

    // The level stops at 0, so losing more levels than the gene has does not make it negative.
    gene->level = std::max(gene->level + levels, 0);
    gene->alterLevel += alterLevels;
    // Strength is derived from both levels and has to follow them. It is set before the sort,
    // which moves elements and leaves `gene` pointing at some other one.
    gene->strength = initGeneStrength(gene->type, gene->quality, gene->level, gene->alterLevel);
    if (!equipped) sortGeneData();
}

// Searches the warehouse alone, so an equipped gene stays. The post goes out even when nothing was
// erased.
void GeneData::eraseGene(int id) {
    std::erase_if(geneVec_, withId(id));
    post(DispatchMsgType::GenesChanged);
}

void GeneData::eraseGeneChip(const GeneChipStruct& chip) {
    // Removes the whole stack of that kind; chip.number plays no part.
    std::erase_if(geneChipVec_, ofKind(chip.type, chip.quality, chip.useFor));
    post(DispatchMsgType::GeneChipsChanged);
}

// Posts nothing, and neither does its twin for chips, so the caller has to tell the screens.
void GeneData::eraseQualityAllGene(int quality) {
    std::erase_if(geneVec_, [&](const GeneStruct& gene) { return gene.quality == quality; });
}

void GeneData::eraseQualityAllChip(int quality) {
    std::erase_if(geneChipVec_, [&](const GeneChipStruct& stack) { return stack.quality == quality; });
}

bool GeneData::canGeneCompose() const {
    return std::ranges::any_of(geneChipVec_, [](const GeneChipStruct& stack) {
        const int need = getChipNeedNumberWhenCompose(stack.type, stack.quality);
        // A need of 0 marks a kind that cannot be composed; without the first test even an empty
        // stack of it would count.
        return need > 0 && stack.number >= need;
    });
}

int GeneData::getAnalysisGeneChipMatNumber(const GeneChipStruct& chip) const {
    if (std::ranges::none_of(geneChipVec_, ofKind(chip.type, chip.quality, chip.useFor))) return 0;
    // Counts the number in the argument, not the one in store, so a caller can preview part of a
    // stack: 12 chips at 3 each give 36.
    return saturatingMultiply(chip.number, getChipAnalysisConfigNumber(chip.quality));
}

std::int64_t GeneData::getResourceNumByQualityAndLevel(int quality, int level, int alterLevel) const {
    return upgrades_.getResourceNumByQualityAndLevel(quality, level, alterLevel);
}

int GeneData::getAllGeneAnalysisMatNumber(int quality) const {
    int total = 0;
    for (const GeneStruct& gene : geneVec_) {
        // The yield depends on type as well as quality, so it is added gene by gene, and
        // saturating, as the total is an int.
        if (gene.quality == quality) total = saturatingAdd(total, getGeneAnalysisMatNumber(quality, gene.type));
    }
    return total;
}

int GeneData::getAllChipAnalysisMatNumber(int quality) const {
    int total = 0;
    for (const GeneChipStruct& stack : geneChipVec_) {
        if (stack.quality == quality) total = saturatingAdd(total, getAnalysisGeneChipMatNumber(stack));
    }
    return total;
}

std::int64_t GeneData::getAllGeneAnalysisInfect(int quality) const {
    std::int64_t total = 0;
    for (const GeneStruct& gene : geneVec_) {
        if (gene.quality == quality) total += getResourceNumByQualityAndLevel(quality, gene.level, gene.alterLevel);
    }
    return total;
}

GeneAdvice GeneData::getGeneUpgradeState() const {
    const Hero& hero = Hero::getInstance();
    return advise(equipGeneVec_, [&](const GeneStruct& gene) {
        const int price = getGeneConfig(gene.quality, gene.level).needInfect;
        // The hero's level caps the gene's level: at hero level 30 a gene of level 29 can still
        // rise, one of level 30 cannot. The price is that of the step from the present level.
        return verdict(hero.getHeroData().getInfect() >= price, gene.level < hero.getHeroLevel());
    });
}

GeneAdvice GeneData::getGeneAlterState() const {
    return advise(equipGeneVec_, [this](const GeneStruct& gene) {
        return verdict(canAffordAlteration(gene), gene.alterLevel < kMaxAlterLevel);
    });
}

// Leaves out the repair material, which subGeneMaterial takes only on request.
bool GeneData::canAffordAlteration(const GeneStruct& gene) const {
    int id = kSilencerMaterial;
    for (const int need : getGeneAlterNeed(gene.quality, gene.alterLevel)) {
        if (getGeneMaterialNumber(id++) < need) return false;
    }
    return true;
}

float GeneData::getGeneUpgradeCompletePercent() const {
    return completion(equipGeneVec_, &GeneStruct::level, Hero::getInstance().getHeroLevel());
}

float GeneData::getGeneAlterCompletePercent() const {
    return completion(equipGeneVec_, &GeneStruct::alterLevel, kMaxAlterLevel);
}

GeneBonuses GeneData::getAddPropertyByUseFor(int useFor) const {
    std::map<int, float> attack;
    std::map<int, float> hp;
    std::map<int, float> armourBreak;
    std::map<int, float> defence;
    getMonsterAddProperty(attack, hp, armourBreak, defence);
    // operator[] on a map creates a missing entry as 0, so a monster type without equipped genes
    // gets zero bonuses.
    return {.attack = attack[useFor], .hp = hp[useFor], .defence = defence[useFor], .armourBreak = armourBreak[useFor]};
}

void GeneData::getMonsterAddProperty(std::map<int, float>& attack, std::map<int, float>& hp,
                                     std::map<int, float>& armourBreak, std::map<int, float>& defence) const {
    addGeneBonuses(equipGeneVec_, attack, hp, armourBreak, defence);
}

}  // namespace game
