/*
 * Draws the alteration tab for one gene and carries out the attempt. `initUI` takes a fresh copy
 * of the gene from the model and rebuilds every widget, while the protection switch redraws only
 * the preview. An accepted reply is applied to the model by this class itself, and then
 * `onAltered_` lets the owner refresh whatever shows the gene.
 */
#include "commander/genes/GeneReformLayer.h"

#include "commander/genes/GeneData.h"
#include "commander/genes/GeneViews.h"
#include "shell/Captioned.h"
#include "shell/EvenWrap.h"
#include "shell/kit/Choices.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kLeft = 0.08f;
constexpr float kRight = 0.55f;
constexpr float kIconScale = 0.8f;

int owned(int material) {
    return GeneData::getInstance().getGeneMaterialNumber(material);
}

std::unique_ptr<ui::Button> smallMaterialButton(int id) {
    auto button = materialButton(id);
    button->setScale(kIconScale);
    return button;
}

// The owned amount turns red when it falls short: with 3 owned and 5 needed, the 3 is red and the
// 5 keeps the plain colour.
NodePtr createGeneMetrailItem(int id, int need) {
    auto amounts = ui::row(6,
                           ui::label(captioned("M_yy_1", owned(id)),
                                     font(20).colored(owned(id) < need ? color::kRed : color::kWhite).fitted(150)),
                           ui::label("/ " + captioned("L_xq", need), font(20).fitted(150)));
    return ui::row(
        14, smallMaterialButton(id),
        ui::column(6, 0, ui::label(GeneData::getMaterialName(id), font(22).colored(color::kGold)), std::move(amounts)));
}

}  // namespace

GeneReformLayer::GeneReformLayer(Size size, GeneStruct gene, std::function<void()> onAltered)
    : Layer(size), gene_(std::move(gene)), onAltered_(std::move(onAltered)) {
    initUI();
}

void GeneReformLayer::initUI() {
    // The copy held here goes stale with each change of the model, so it is renewed before
    // anything is drawn from it. The switch is rebuilt in its off position, which is why
    // `useRepair_` is reset as well.
    gene_ = currentGene(gene_);
    useRepair_ = false;
    removeChildren();
    updatePropertyLabel();
    add(ui::line("buffBgLine.png", 0.88f * width()), at(0.5f, 0.62f));

    const AlterMaterials need = getGeneAlterNeed(gene_.quality, gene_.alterLevel);
    auto& materials = add(ui::column(8, 0), at(kLeft, 0.595f, Anchor::TopLeft).named("materials"));
    // Material ids start at 1 and the needs at index 0, so material 1 finds its need in `need[0]`.
    // The enhancer ends this range and is left out; its need is the last entry, shown in the stock
    // line further down.
    for (int id = kSilencerMaterial; id < kEnhancerMaterial; ++id)
        materials.push(createGeneMetrailItem(id, need[id - 1]));
    addProtection();

    const int enhancer = owned(kEnhancerMaterial);
    add(stockLine("L_yyzqz", enhancer, "L_xyzqz", need.back(), enhancer >= need.back()),
        at(kLeft, 0.11f, Anchor::Left));
    add(ui::button("secLVbotBn2.png", tr("L_tp"), [this] { reformItemCallback(); }),
        at(1 - kLeft, 0.11f, Anchor::Right).named("submit"))
        .setEnabled(gene_.alterLevel < kMaxAlterLevel);
}

// Replaces the preview by its name, so it can run again on each turn of the switch. At the highest
// alteration level there is no next one to compute, so the gene is compared with itself and no
// level change appears.
void GeneReformLayer::updatePropertyLabel() {
    removeChild("preview");
    add(genePreview(gene_, gene_.alterLevel < kMaxAlterLevel ? alteredGene(gene_, useRepair_) : gene_),
        at(kLeft, 0.745f, Anchor::Left));
}

void GeneReformLayer::addProtection() {
    auto& icon = add(smallMaterialButton(kRepairMaterial), at(kRight, 0.595f, Anchor::TopLeft));
    const auto selectItemCallback = [this](bool on) {
        useRepair_ = on;
        updatePropertyLabel();
    };
    // The switch starts off without calling back, in step with the `useRepair_` that `initUI` has
    // just cleared.
    auto& toggle = add(std::make_unique<ui::Toggle>(false, selectItemCallback,
                                                    ui::Toggle::Pictures{"upDtPick-off.png", "upDtPick-on.png"}),
                       rightOf(icon, 10).named("useRepair"));
    // Faded, with a grey caption, or a switch that cannot be turned looks like one that can.
    const bool usable = owned(kRepairMaterial) >= kRepairMaterialPerAlteration;
    toggle.setEnabled(usable);
    if (!usable) toggle.setOpacity(110);
    add(ui::column(6, 0, ui::label(tr("L_xyjyxf"), font(22).colored(usable ? color::kGold : color::kSteel).fitted(215)),
                   ui::label(captioned("M_yy_1", owned(kRepairMaterial)),
                             font(20).colored(usable ? color::kWhite : color::kSteel))),
        rightOf(toggle, 8).named("repairs"));
    const TextStyle warning = font(20).colored(color::kRed);
    add(ui::label(tr("L_gxbj"), warning.wrapped(evenWrapWidth(tr("L_gxbj"), warning, 345))),
        below(icon, 16, 0).named("warning"));
}

void GeneReformLayer::reformItemCallback() {
    // The need is checked before asking the server, so a shortage costs no request. The model
    // changes only in the reply handler.
    if (GeneData::getInstance().canAffordAlteration(gene_)) {
        request(SocketRequestType::GeneAlter, {{"id", gene_.id}, {"useRepair", useRepair_ ? 1 : 0}},
                &GeneReformLayer::geneReformRequestCompleted);
    } else {
        alert(tr("L_clbz"));
    }
}

void GeneReformLayer::geneReformRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    toast(tr("L_tpcg"));
    GeneData& genes = GeneData::getInstance();
    const bool worn = gene_.equipFlag != 0;
    // The cost depends on the level before the alteration. `gene_` is a copy, so its `alterLevel`
    // still holds that level whatever the model does next.
    genes.subGeneMaterial(gene_.quality, gene_.alterLevel, useRepair_);
    genes.updateAlterLevel(gene_.id, worn);
    if (!useRepair_) genes.subGeneStrengthenLevel(gene_.id, worn);
    // This comes last because the owner's callback runs `initUI` on this tab again, which replaces
    // `gene_` and clears `useRepair_`; the steps above need both as they were when the reply came.
    onAltered_();
}

}  // namespace game
