/*
 * Shows one gene or one stack of chips in a popup and offers the actions that fit it. A private
 * constructor builds the frame with picture and name, then the public ones fill the details and
 * the row of buttons. Equipping, unloading and composing send a request, and GeneData changes only
 * once the reply has been accepted. Strengthening, altering and breaking down are handed to other
 * screens.
 */
#include "commander/genes/GeneDetailLayer.h"

#include "base/Hero.h"
#include "commander/genes/GeneAnalysisLayer.h"
#include "commander/genes/GeneData.h"
#include "commander/genes/GeneEquipLayer.h"
#include "commander/genes/GeneLayer.h"
#include "commander/genes/GeneStrengthenLayer.h"
#include "commander/genes/GeneViews.h"
#include "commander/genes/GeneWarehouseLayer.h"
#include "production/MonsterCreateData.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Size kActionSize{152, 60};

// True only when the warehouse screen exists but is not showing; without such a screen the answer
// is false.
bool isWarehouseHidden() {
    const auto* warehouse = GeneWarehouseLayer::getInstance();
    return warehouse && !warehouse->isVisible();
}

}  // namespace

// Must run first, as it does by delegation: it sets details_ and actions_, which showGene and
// addAction use.
GeneDetailLayer::GeneDetailLayer(std::string title, std::string_view picture, std::string name, int quality)
    : Popup({.title = std::move(title), .size = {1.2_own, 1.6_own}, .popsIn = false}) {
    auto& box = panel().add(ui::frame("KK.png", {0.92_w, 0.6_h}), at(0.5f, 0.83f, Anchor::Top));
    auto& icon = box.add(ui::icon(picture, kGeneCell), inside(Anchor::TopLeft, {28, 28}));
    auto& heading = box.add(ui::label(std::move(name), font(26).colored(qualityColor(quality)).shadowed().fitted(460)),
                            rightOf(icon, 24, 1));
    details_ = &box.add(ui::group(), below(heading, 12, 0).named("details"));
    actions_ = &panel().add(ui::row(10), at(0.5f, 0.125f));
}

GeneDetailLayer::GeneDetailLayer(const GeneStruct& gene)
    : GeneDetailLayer(GeneData::getGeneQuality(gene.quality), pictureOf(gene), gene.name, gene.quality) {
    // Set before showGene, which looks the gene up again by way of gene_.
    gene_ = gene;
    showGene();

    // gene_ is read when the button is pressed, so the next screen gets the record last refreshed.
    // The callback redraws the details after a change of level.
    const auto improve = [this](GeneStrengthenLayer::Tab tab) {
        present<GeneStrengthenLayer>(zOrder(), gene_, tab, guard([this] { showGene(); }));
    };
    addAction("secLVbotBn1.png", "L_qh", "strengthen", [improve] { improve(GeneStrengthenLayer::Tab::Strengthen); });
    addAction("secLVbotBn1.png", "L_tp", "alter", [improve] { improve(GeneStrengthenLayer::Tab::Alter); });

    const bool worn = gene.equipFlag != 0;
    auto& wear =
        addAction("secLVbotBn2.png", worn ? "L_xiexia" : "L_zb", worn ? "unload" : "equip", [this] { equip(); });
    // Marks a gene that could be put on.
    if (!worn) wear.add(ui::picture("redPoint.png"), at(0.95f, 0.9f));

    auto& split = addAction("secLVArmyBn01.png", "L_fj", "breakDown", [this] { breakDown(); });
    // An equipped gene has to be unloaded before it can be broken down. The gray look covers the
    // other obstacle, a hidden warehouse, for which breakDown shows a message.
    split.setEnabled(!worn);
    if (isWarehouseHidden()) GeneralMethod::changeNodeGray(&split);
}

GeneDetailLayer::GeneDetailLayer(const GeneChipStruct& chip)
    : GeneDetailLayer(GeneData::getChipQuality(chip.quality), pictureOf(chip), GeneData::getGeneChipName(chip.type),
                      chip.quality) {
    const int need = getChipNeedNumberWhenCompose(chip.type, chip.quality);
    const std::string wearer = MonsterCreateData::getMonsterTypeName(chip.useFor);
    // The count reads as enough, in green, when the stack can be composed.
    const bool enough = need > 0 && need <= chip.number;
    // Have and need, as in 12/20, which is red; 20/20 is green. A need of 0 is red as well, since
    // that kind cannot be composed.
    auto count =
        ui::label(GeneralMethod::changeFloatToString(chip.number) + "/" + GeneralMethod::changeFloatToString(need),
                  font(26).colored(enough ? color::kGreen : color::kRed));
    count->setName("chipCount");
    details_->add(ui::column(14, 0, std::move(count), ui::label(captioned("L_hcsy", wearer), font(24).wrapped(460))),
                  atPoint(0, 0, Anchor::TopLeft));

    // The popup closes even when there is no gene screen to jump from.
    addAction("secLVbotBn1.png", "L_hq", "getMore", [this] {
        if (auto* screen = GeneLayer::getInstance()) screen->jumpToGeneCopyLayer();
        close();
    });
    // The second button is one or the other: a stack that is large enough offers composing, a
    // smaller one breaking down. Composing closes the popup only after an accepted reply, breaking
    // down at once.
    if (enough) {
        addAction("secLVArmyBn01.png", "L_hc", "compose", [this, chip] {
            request(SocketRequestType::GeneCompose, chip.kindJson(), &GeneDetailLayer::syntSocketRequestCompleted);
        });
    } else {
        addAction("secLVArmyBn01.png", "L_fj", "breakDown", [this, chip] {
            present<GeneAnalysisLayer>(z::kAlert, chip);
            close();
        });
    }
}

// The row owns the button. The reference lets the caller go on to add a red dot or disable it.
ui::Button& GeneDetailLayer::addAction(std::string picture, std::string_view key, std::string name,
                                       std::function<void()> action) {
    auto button = ui::button(std::move(picture), tr(key), std::move(action), font(20).outlined(2));
    button->setSize(kActionSize);
    button->setName(std::move(name));
    return actions_->push(std::move(button));
}

void GeneDetailLayer::showGene() {
    // This also runs after strengthening or altering, so the record is fetched afresh before its
    // levels are shown.
    gene_ = currentGene(gene_);
    const TextStyle style = font(22).fitted(460);
    auto lines = ui::column(8, 0,
                            ui::label(fmt::format("{}  {}", withColon(tr("L_tpdj"), gene_.alterLevel),
                                                  withColon(tr("L_qhdj"), gene_.level)),
                                      style),
                            ui::label(captioned("L_jyqd", gene_.strength), style));
    for (const auto& [property, value] :
         getGenePropertyInBattle(gene_.type, gene_.quality, gene_.level, gene_.alterLevel)) {
        lines->push(ui::label(GeneData::getMonsterPropertyDes(property, value), style.colored(color::kGreen)));
    }
    lines->push(ui::label(tr("L_jysyy", {{"name", MonsterCreateData::getMonsterTypeName(gene_.useFor)}}),
                          style.colored(color::kSteel)));
    // The old lines go first, or a redraw would lay the new text over them.
    details_->removeChildren();
    details_->add(std::move(lines), atPoint(0, 0, Anchor::TopLeft));
}

void GeneDetailLayer::equip() {
    const bool worn = gene_.equipFlag != 0;
    // The slot has to be open only for putting on; taking off skips the check.
    if (!worn && !checkSlotOpen(gene_.type, z::kAlert)) return;
    request(worn ? SocketRequestType::GeneUnload : SocketRequestType::GeneEquipe, {{"id", gene_.id}},
            [this, power = Hero::getInstance().getBattlePower()](const Reply& reply) {
                equipSocketRequestCompleted(reply, power);
            });
}

void GeneDetailLayer::equipSocketRequestCompleted(const Reply& reply, int oldBattlePower) {
    if (!accepted(reply, Success::Negative)) return;
    // The return must come before updateEquipStructs: afterwards the lookup, which searches from
    // the back, would find the new gene and send it back. With an empty slot the lookup gives id
    // -1 and nothing moves.
    GeneData& genes = GeneData::getInstance();
    // Either way, what the slot holds goes back to the warehouse.
    genes.getDataFromEquipVec(genes.getEquipStruct(gene_.type, gene_.useFor).id);
    // gene_ is this popup's own copy, so its flag still tells the state before the request
    // although the lists have changed.
    if (gene_.equipFlag != 0) {
        toast(tr("L_cgqx"));
    } else {
        genes.updateEquipStructs(gene_.id);
        toast(tr("L_cgcr"));
        if (auto* screen = GeneLayer::getInstance()) screen->showPowerRiseFrom(oldBattlePower);
    }
    // The equip tab answers the post below by redrawing its slots only, so its bonus panel is
    // refreshed here.
    if (auto* equipTab = GeneEquipLayer::getInstance()) equipTab->initProperty();
    post(DispatchMsgType::GenesChanged);
    close();
}

void GeneDetailLayer::breakDown() {
    if (isWarehouseHidden()) {
        toast(tr("L_fjzckts"));
        return;
    }
    present<GeneAnalysisLayer>(z::kAlert, gene_);
    close();
}

void GeneDetailLayer::syntSocketRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // syntheticGene uses up the chips, stores the genes and posts both changes; what it returns
    // serves only for the announcement.
    announceComposed(GeneData::getInstance().syntheticGene(reply["getGene"]));
    close();
}

}  // namespace game
