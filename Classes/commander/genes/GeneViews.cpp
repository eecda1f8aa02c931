/*
 * Supplies the gene screens with shared widgets, lookups and messages. The previews compute a
 * gene's bonuses twice, before and after, and pass each pair through small helpers that colour the
 * difference. The rest picks between worn and stored genes by `equipFlag`, checks the player's
 * level, or turns a list of composed genes into one line of text.
 */
#include "commander/genes/GeneViews.h"

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "commander/genes/GeneEquipLayer.h"
#include "net/MsgDispatch.h"
#include "shell/Captioned.h"
#include "shell/Listed.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Goods.h"

namespace game {
namespace {

// The bonuses follow from the type, the quality and the two levels alone, so a copied gene with a
// raised level is enough to preview a change.
MonsterProperties bonusesOf(const GeneStruct& gene) {
    return getGenePropertyInBattle(gene.type, gene.quality, gene.level, gene.alterLevel);
}

NodePtr changeLabel(std::string text, bool gain) {
    return ui::label(std::move(text), font(20).colored(gain ? color::kGreen : color::kRed));
}

// The present level always shows, the difference only if there is one: 3 to 4 adds a green "+1", 5
// to 3 a red "-2".
NodePtr levelChange(std::string_view key, int before, int after) {
    auto line = ui::row(6, ui::label(withColon(tr(key), before)));
    if (after != before) line->push(changeLabel(fmt::format("{:+}", after - before), after > before));
    return line;
}

NodePtr bonusChange(MonsterPropertyType property, float before, float after) {
    // Attack and hp are fractions and are shown as percentages: 0.05 to 0.065 gives "+1.50%".
    // Other properties keep their plain value. Unlike a level, a bonus that stays the same still
    // gets its change, a green "+0.00".
    const bool isRate = property == MonsterPropertyType::Attack || property == MonsterPropertyType::Hp;
    const float change = after - before;
    return ui::row(
        10, ui::label(GeneData::getMonsterPropertyDes(property, before)),
        changeLabel(isRate ? fmt::format("{:+.2f}%", change * 100) : fmt::format("{:+.2f}", change), change >= 0));
}

}  // namespace

std::string pictureOf(const GeneStruct& gene) {
    return genePicture({.kind = gene.type, .quality = gene.quality, .useFor = gene.useFor});
}

std::string pictureOf(const GeneChipStruct& chip) {
    return genePicture({.kind = chip.type, .quality = chip.quality, .useFor = chip.useFor});
}

Color qualityColor(int quality) {
    switch (quality) {
        case kGreenGene: return {99, 253, 46};
        case kBlueGene: return {15, 162, 255};
        case kPurpleGene: return {219, 36, 252};
        case kOrangeGene: return color::kOrange;
        default: return color::kWhite;
    }
}

GeneStruct currentGene(const GeneStruct& gene) {
    const GeneData& genes = GeneData::getInstance();
    // Worn and stored genes are kept apart in the model, so the flag of the copy passed in decides
    // where the id is looked up. It must still match the place where the gene is.
    return gene.equipFlag != 0 ? genes.getEquipStruct(gene.id) : genes.getGeneStruct(gene.id);
}

bool checkSlotOpen(int type, int zOrder) {
    const int limit = getGeneLimitLevel(type);
    // Reaching the limit is enough: with a limit of 20, level 20 opens the slot. Below it the
    // alert is raised here, so a caller needs only to stop.
    if (Hero::getInstance().getHeroLevel() >= limit) return true;
    alert(tr("L_jyxz", {{"limit", limit}}), zOrder);
    return false;
}

void announceGeneChange(const GeneStruct& gene) {
    if (gene.equipFlag == 0) {
        // A stored gene is announced by message, which the warehouse's gene list listens for. A
        // worn one is not in that list; it alters the bonus totals, and these are rewritten
        // directly if the equip tab exists.
        post(DispatchMsgType::GenesChanged);
    } else if (auto* equipTab = GeneEquipLayer::getInstance()) {
        equipTab->initProperty();
    }
}

NodePtr genePreview(const GeneStruct& before, const GeneStruct& after) {
    auto lines = ui::column(4, 0, ui::label(before.name, font(26).colored(qualityColor(before.quality)).shadowed()),
                            ui::row(24, levelChange("L_tpdj", before.alterLevel, after.alterLevel),
                                    levelChange("L_qhdj", before.level, after.level)));
    MonsterProperties next = bonusesOf(after);
    // The lines follow the bonuses the gene has before the change, each paired with its later
    // value by property.
    for (const auto& [property, value] : bonusesOf(before)) lines->push(bonusChange(property, value, next[property]));

    auto preview = ui::row(18, ui::icon(pictureOf(before), kGeneCell), std::move(lines));
    preview->setName("preview");
    return preview;
}

std::unique_ptr<ui::Button> materialButton(int id) {
    return GeneralMethod::createIconItem(std::string(kGeneCell), fmt::format("GM_{}.png", id), 0,
                                         [id] { present(DetailedMsgLayer::createGeneMaterial(id), z::kAlert); });
}

NodePtr stockLine(std::string_view haveKey, std::int64_t have, std::string_view needKey, std::int64_t need,
                  bool enough) {
    using GeneralMethod::changeFloatToString;
    return ui::row(6, ui::label(fmt::format("{} {} / {}", tr(haveKey), changeFloatToString(have), tr(needKey))),
                   changeLabel(changeFloatToString(need), enough));
}

std::string composedGenes(const std::vector<GeneStruct>& genes) {
    // A vector with a linear search keeps the order in which names first occur, which a sorted map
    // would lose. Counting goes by name, and the name depends on the type alone, so genes of one
    // type but different qualities share an entry: types 1, 2, 1 give two entries, with counts of
    // 2 and 1.
    std::vector<std::pair<std::string, int>> counts;
    for (const GeneStruct& gene : genes) {
        const std::string name = GeneData::getGeneName(gene.type);
        const auto same = std::ranges::find(counts, name, &std::pair<std::string, int>::first);
        if (same == counts.end()) {
            counts.emplace_back(name, 1);
        } else {
            ++same->second;
        }
    }
    std::string text;
    for (const auto& [name, count] : counts) {
        // The separator goes in front of each entry but the first, so none is left at the end.
        if (!text.empty()) text += listSeparator();
        text += namedCount(name, count);
    }
    return text;
}

void announceComposed(const std::vector<GeneStruct>& genes) {
    // An empty list would leave the toast's `award` blank.
    if (!genes.empty()) toast(tr("L_hcjycg", {{"award", composedGenes(genes)}}));
}

}  // namespace game
