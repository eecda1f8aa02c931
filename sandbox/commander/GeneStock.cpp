/*
 * Keeps a player's genes one by one, and chips and materials as counts that do not fall below zero
 * when changed by award key. Such keys are parsed and sent to the matching container, and the
 * whole stock can be written out for the client.
 */
#include "sandbox/commander/GeneStock.h"

#include <algorithm>

#include "base/rules/Saturate.h"
#include "shell/rules/AwardKey.h"

namespace sandbox {
namespace {

// Taking more than is held leaves zero: 3 changed by -5 gives 0.
void add(int& count, int amount) {
    count = std::max(saturatingAdd(count, amount), 0);
}

}  // namespace

GeneStruct& GeneStock::addGene(int type, int quality, int useFor) {
    return genes.emplace_back(GeneStruct{.id = ++lastId_, .type = type, .quality = quality, .useFor = useFor});
}

bool GeneStock::change(std::string_view awardKey, int amount) {
    const AwardKey key = AwardKey::parse(awardKey);
    switch (key.kind) {
        case AwardKey::Kind::Material: add(materials[key.first], amount); return true;
        case AwardKey::Kind::GeneChip: add(chips[{key.first, key.second, key.third}], amount); return true;
        case AwardKey::Kind::Gene:
            // Genes do not stack: an amount of 3 makes three genes with ids of their own.
            for (int made = 0; made < amount; ++made) addGene(key.first, key.second, key.third);
            return true;
        default: return false;
    }
}

// Returns copies, so changing them does not touch the stock.
std::vector<GeneStruct> GeneStock::equipped() const {
    std::vector<GeneStruct> worn = genes;
    std::erase_if(worn, [](const GeneStruct& gene) { return gene.equipFlag == 0; });
    return worn;
}

Json GeneStock::toJson() const {
    Json chipRows = Json::array();
    for (const auto& [kind, count] : chips) {
        const auto [type, quality, useFor] = kind;
        // Composing and breaking down leave empty stacks behind, which are left out here.
        if (count > 0) chipRows.push(Json::array({type, quality, useFor, count}));
    }
    Json materialCounts = Json::object();
    for (const auto& [id, count] : materials) materialCounts.set(std::to_string(id), count);
    return {{"gene", Json::arrayOf(genes, [](const GeneStruct& gene) { return gene.toRow(); })},
            {"geneChip", chipRows},
            {"material", materialCounts}};
}

}  // namespace sandbox
