/*
 * Turns requests about genes and chips into changes of the player's GeneStock. Requests about one
 * gene pass through aboutGene, which finds it by id and hands the handler a reference into the
 * stock; chip requests work on stacks keyed by type, quality and useFor. A refusal comes before
 * any stock is spent, so handlers check first, then take the price, then change the gene. Breaking
 * down runs through two functions that take a predicate, which lets single and batch requests
 * share them.
 */
#include "sandbox/commander/GeneLab.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/commander/Dice.h"
#include "sandbox/commander/GeneStock.h"

namespace sandbox {
namespace {

constexpr int kNotAllowed = 3;

struct Upgrades : GeneUpgradeTable {
    explicit Upgrades(World& world) : GeneUpgradeTable(world.readJson(kFile)) {}
};

/// A request about the one gene that its "id" names.
Registry::Handler aboutGene(Json (*handler)(Player&, GeneStruct&, const Json& body)) {
    // The reference given to the handler points into the genes vector, so a handler must not add
    // or remove genes while it still uses it. An id that matches no gene is refused here, and
    // handlers need no check of their own.
    return [handler](Player& player, const Json& body) {
        std::vector<GeneStruct>& genes = player.state<GeneStock>().genes;
        const auto gene = std::ranges::find(genes, body["id"].asInt(), &GeneStruct::id);
        return gene == genes.end() ? refuse(kNotAllowed) : handler(player, *gene, body);
    };
}

// The order must match ChipKind, whose second element is read as the quality when chips are broken
// down.
GeneStock::ChipKind chipKindOf(const Json& body) {
    return {body["type"].asInt(), body["quality"].asInt(), body["useFor"].asInt()};
}

bool listsQuality(const Json& body, int quality) {
    return std::ranges::count(body["qualityArray"].items(), Json(quality)) > 0;
}

// Keeps at most one worn gene for a pair of type and useFor. The loop also clears the flag of the
// gene itself, so the flag has to be set after it.
Json equip(Player& player, GeneStruct& gene, const Json&) {
    if (heroLevel(player) < getGeneLimitLevel(gene.type)) return refuse(kNotAllowed);
    for (GeneStruct& other : player.state<GeneStock>().genes) {
        if (other.type == gene.type && other.useFor == gene.useFor) other.equipFlag = 0;
    }
    gene.equipFlag = 1;
    return {};
}

// Clears the flag and tests its old value in one step, so a gene that was not worn is refused and
// stays as it was.
Json unload(Player&, GeneStruct& gene, const Json&) {
    return std::exchange(gene.equipFlag, 0) != 0 ? Json() : refuse(kNotAllowed);
}

// Tries to raise the gene by one level. The infect and the protection material are spent whether
// or not the roll succeeds; a failure leaves the level alone.
Json strengthen(Player& player, GeneStruct& gene, const Json& body) {
    const GeneConfig upgrade = player.table<Upgrades>().getGeneConfig(gene.quality, gene.level);
    // A negative quality in the row means that the gene cannot go further. The gene's level may
    // not pass the hero's: at hero level 10, a gene of level 9 can still rise to 10.
    if (upgrade.quality < 0 || gene.level >= heroLevel(player)) return refuse(kNotAllowed);
    int& protection = player.state<GeneStock>().materials[kProtectionMaterial];
    const auto spent = body["protectNum"].asIntIn(0, protection);
    // The amount is checked before paying, so a request for more protection than is held costs no
    // infect. Protection itself is deducted only once the payment went through.
    if (!spent || !pay(player, {{"R_Infect", upgrade.needInfect}})) return refuse(kCannotAfford);
    protection -= *spent;

    const float chance = strengthenChance(upgrade.successRate, *spent) + vipPrivileges(player).proGeneSucRate;
    const bool success = player.state<Dice>().succeeds(chance);
    if (success) ++gene.level;
    return {{"success", success ? 1 : 0}};
}

// Works out the price on a copy of the materials and writes it back only when no count fell below
// zero, so a refusal for one missing material does not take the others.
Json alter(Player& player, GeneStruct& gene, const Json& body) {
    if (gene.alterLevel >= kMaxAlterLevel) return refuse(kNotAllowed);
    const bool useRepair = body["useRepair"].asBool();
    std::map<int, int>& materials = player.state<GeneStock>().materials;
    std::map<int, int> left = materials;
    int id = kSilencerMaterial;
    // The needs are listed in the order of the material ids, starting at the silencer: the first
    // is taken from that id, the second from the next one, and so on.
    for (const int need : getGeneAlterNeed(gene.quality, gene.alterLevel)) left[id++] -= need;
    if (useRepair) left[kRepairMaterial] -= kRepairMaterialPerAlteration;
    if (std::ranges::any_of(left, [](const auto& stock) { return stock.second < 0; })) return refuse(kCannotAfford);

    materials = left;
    gene = alteredGene(gene, useRepair);
    return {};
}

/// The new gene's row; null when the chips do not suffice.
Json composeOne(GeneStock& stock, const GeneStock::ChipKind& kind) {
    const auto [type, quality, useFor] = kind;
    const int need = getChipNeedNumberWhenCompose(type, quality);
    const auto stack = stock.chips.find(kind);
    // A need of zero or less must be refused, because composeAll repeats until this returns null
    // and would otherwise never end. With a need of 3, a stack of 7 gives two genes and keeps 1
    // chip.
    if (need <= 0 || stack == stock.chips.end() || stack->second < need) return {};
    // The stack stays in the map even at zero. Erasing it here would invalidate the iterator of
    // composeAll, which is walking the same map.
    stack->second -= need;
    return Json::array({stock.addGene(type, quality, useFor).id, type, quality, useFor});
}

Json compose(Player& player, const Json& body) {
    const Json row = composeOne(player.state<GeneStock>(), chipKindOf(body));
    return row.isNull() ? refuse(kCannotAfford) : Json{{"getGene", row}};
}

Json composeAll(Player& player, const Json&) {
    GeneStock& stock = player.state<GeneStock>();
    Json rows = Json::array();
    for (const auto& stack : stock.chips) {
        // Composes from one stack until its chips no longer suffice, collecting a row for each new
        // gene.
        for (Json row; !(row = composeOne(stock, stack.first)).isNull();) rows.push(row);
    }
    return rows.size() == 0 ? refuse(kCannotAfford) : Json{{"getGene", rows}};
}

/// Gives the materials, and returns the value of "getMaterial".
Json yield(Player& player, const std::map<int, int>& materials) {
    Json counts = Json::object();
    for (const auto& [id, count] : materials) {
        player.state<GeneStock>().change(fmt::format("Material_{}", id), count);
        counts.set(std::to_string(id), count);
    }
    return counts;
}

/// Worn genes are spared.
Json breakDownGenes(Player& player, const std::function<bool(const GeneStruct&)>& chosen) {
    std::vector<GeneStruct>& genes = player.state<GeneStock>().genes;
    const auto spared = [&chosen](const GeneStruct& gene) { return gene.equipFlag != 0 || !chosen(gene); };
    // Moves the spared genes to the front in their old order; the span covers the rest. It views
    // the vector itself, so it must be read before the resize cuts off that tail.
    const std::span doomed(std::stable_partition(genes.begin(), genes.end(), spared), genes.end());
    if (doomed.empty()) return refuse(kNotAllowed);

    std::map<int, int> materials;
    std::int64_t infect = 0;
    for (const GeneStruct& gene : doomed) {
        for (const auto& [id, count] : getAnalGeneMaterial(gene.type, gene.quality, gene.alterLevel)) {
            materials[id] += count;
        }
        infect += player.table<Upgrades>().getResourceNumByQualityAndLevel(gene.quality, gene.level, gene.alterLevel);
    }
    genes.resize(genes.size() - doomed.size());
    grant(player, {{"R_Infect", infect}});
    return {{"getMaterial", yield(player, materials)}, {"getResource", Json{{"infect", std::to_string(infect)}}}};
}

Json breakDownChips(Player& player, const std::function<bool(const GeneStock::ChipKind&)>& chosen) {
    int enhancer = 0;
    bool found = false;
    for (auto& [kind, count] : player.state<GeneStock>().chips) {
        // Emptied stacks stay in the map and are passed over, so choosing only those counts as
        // finding nothing.
        if (count == 0 || !chosen(kind)) continue;
        // Empties the stack and multiplies its old count by the yield for its quality, the second
        // element of the kind.
        enhancer += std::exchange(count, 0) * getChipAnalysisConfigNumber(std::get<1>(kind));
        found = true;
    }
    return found ? Json{{"getMaterial", yield(player, {{kEnhancerMaterial, enhancer}})}} : refuse(kNotAllowed);
}

}  // namespace

void installGeneLab(Registry& registry) {
    using Request = SocketRequestType;
    registry.on(Request::GeneEquipe, aboutGene(equip));
    registry.on(Request::GeneUnload, aboutGene(unload));
    registry.on(Request::GeneUpgrade, aboutGene(strengthen));
    registry.on(Request::GeneAlter, aboutGene(alter));
    registry.on(Request::GeneCompose, compose);
    registry.on(GameOperateType::GeneComposeBatch, composeAll);
    // The predicates hold the body by reference, which works because they are used up before the
    // handler returns.
    registry.on(Request::GeneBreakDown, [](Player& player, const Json& body) {
        return breakDownGenes(player, [&body](const GeneStruct& gene) { return gene.id == body["id"].asInt(); });
    });
    registry.on(Request::GeneBreakDownBatch, [](Player& player, const Json& body) {
        return breakDownGenes(player, [&body](const GeneStruct& gene) { return listsQuality(body, gene.quality); });
    });
    registry.on(Request::ChipBreakDown, [](Player& player, const Json& body) {
        return breakDownChips(player, [&body](const auto& kind) { return kind == chipKindOf(body); });
    });
    registry.on(Request::ChipBreakDownBatch, [](Player& player, const Json& body) {
        return breakDownChips(player, [&body](const auto& kind) { return listsQuality(body, std::get<1>(kind)); });
    });
}

}  // namespace sandbox
