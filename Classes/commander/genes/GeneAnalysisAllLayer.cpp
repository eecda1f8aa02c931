/*
 * Lets the player tick qualities, then asks the server to break down everything spare of them at
 * once. Each toggle reports to one list of ticked qualities, and that list feeds the totals shown,
 * the request and the removal after the reply. Confirming runs from the check for an empty choice,
 * through an extra question for the highest quality, to the question with the totals, and only
 * then to the request.
 */
#include "commander/genes/GeneAnalysisAllLayer.h"

#include <algorithm>

#include "commander/genes/GeneData.h"
#include "commander/genes/GeneViews.h"
#include "shell/kit/Kit.h"

namespace game {

GeneAnalysisAllLayer::GeneAnalysisAllLayer(AnalysisType type)
    : Popup({.title = tr("L_plfj"), .size = {1_own, 1.4_own}, .popsIn = false}), type_(type) {
    auto& prompt =
        panel().add(ui::label(tr("L_xzpz"), font(24).fitted(0.9f * panel().width())), at(0.5f, 0.79f, Anchor::Top));
    auto& rows = panel().add(ui::column(6, 0), below(prompt, 16));
    for (int quality = kGreenGene; quality <= kPurpleGene; ++quality) {
        rows.push(createItem(quality));
        if (quality < kPurpleGene) rows.push(ui::line("buffBgLine.png", 0.8f * panel().width()));
    }
    panel().add(ui::button("secLVbotBn1.png", tr("L_quanx"), [this] { selectAllItemCallback(); }),
                at(0.47f, 0.14f, Anchor::Right).named("selectAll"));
    panel().add(ui::button("secLVArmyBn01.png", tr("L_define"), [this] { defineItemCallback(); }),
                at(0.55f, 0.14f, Anchor::Left).named("submit"));
}

NodePtr GeneAnalysisAllLayer::createItem(int quality) {
    auto toggle = std::make_unique<ui::Toggle>(
        false, [this, quality](bool on) { select(quality, on); },
        ui::Toggle::Pictures{"upDtPick-off.png", "upDtPick-on.png"});
    toggle->describe(ofGenes() ? GeneData::getGeneQuality(quality) : GeneData::getChipQuality(quality),
                     font(26).colored(qualityColor(quality)));
    toggle->setName(fmt::format("quality{}", quality));
    // The column owns the toggle once it is returned; this map only borrows it for ticking all at
    // once.
    toggles_[quality] = toggle.get();
    return toggle;
}

void GeneAnalysisAllLayer::select(int quality, bool on) {
    if (on) {
        selected_.push_back(quality);
    } else {
        std::erase(selected_, quality);
    }
}

void GeneAnalysisAllLayer::selectAllItemCallback() {
    // Ticks the rest unless everything is ticked already: with two of four ticked, 2 differs from
    // 4 and the others go on; the next press finds 4 and 4 and clears them all.
    const bool on = selected_.size() != toggles_.size();
    for (const auto& [quality, toggle] : toggles_) {
        // A toggle already in the wanted state is left out, since `select` adds without looking
        // for a duplicate, and a second entry would count its yield twice.
        if (toggle->isOn() == on) continue;
        toggle->setOn(on);
        select(quality, on);
    }
}

void GeneAnalysisAllLayer::defineItemCallback() {
    // The empty case must come first, because `std::ranges::max` needs at least one element.
    if (selected_.empty()) {
        alert(tr("L_xzpz"));
    } else if (std::ranges::max(selected_) >= kPurpleGene) {
        confirm(tr("L_fjts"), [this] { defineCallback(); });
    } else {
        defineCallback();
    }
}

void GeneAnalysisAllLayer::defineCallback() {
    const GeneData& genes = GeneData::getInstance();
    std::int64_t material = 0;
    std::int64_t infect = 0;
    for (const int quality : selected_) {
        material += ofGenes() ? genes.getAllGeneAnalysisMatNumber(quality) : genes.getAllChipAnalysisMatNumber(quality);
        // Stays 0 for chips, which also picks the wording of the question below.
        if (ofGenes()) infect += genes.getAllGeneAnalysisInfect(quality);
    }
    if (material <= 0) {
        alert(tr(ofGenes() ? "L_myjyfj" : "L_myfzfj"));
        return;
    }

    std::string question =
        tr(infect > 0 ? "L_fjdgry" : "L_fjdlj", {{"number", GeneralMethod::changeFloatToString(material)},
                                                 {"infect", GeneralMethod::changeFloatToString(infect)},
                                                 {"waps", "\n"}});
    confirm(std::move(question), [this] {
        request(ofGenes() ? SocketRequestType::GeneBreakDownBatch : SocketRequestType::ChipBreakDownBatch,
                {{"qualityArray", Json::arrayOf(selected_)}}, &GeneAnalysisAllLayer::analysisSocketRequestCompleted);
    });
}

void GeneAnalysisAllLayer::analysisSocketRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    creditAnalysis(reply, type_);
    for (const int quality : selected_) {
        if (ofGenes()) {
            GeneData::getInstance().eraseQualityAllGene(quality);
        } else {
            GeneData::getInstance().eraseQualityAllChip(quality);
        }
    }
    // Posted once after the loop, so that listeners see the removal of all the ticked qualities
    // together.
    post(ofGenes() ? DispatchMsgType::GenesChanged : DispatchMsgType::GeneChipsChanged);
    close();
}

}  // namespace game
