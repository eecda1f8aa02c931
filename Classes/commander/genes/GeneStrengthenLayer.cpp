/*
 * Runs the popup that strengthens a gene and hosts the alteration tab beside it. `initUI` rebuilds
 * the strengthening tab from the model, and the slider then feeds `protectNum_`, from which the
 * chance shown and the request are both made. Either tab's accepted attempt ends in `geneChanged`,
 * which refreshes the screens behind, both tabs and finally the opener.
 */
#include "commander/genes/GeneStrengthenLayer.h"

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "commander/genes/GeneReformLayer.h"
#include "commander/genes/GeneViews.h"
#include "commander/rules/Commander.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "shell/kit/QuantitySlider.h"
#include "shell/kit/Tabs.h"

namespace game {
namespace {

constexpr ui::TabStyle kTabs{
    .off = "secLVsBn02.png", .pressed = "", .on = "secLVHealthBn01.png", .fontSize = 26, .gap = 9, .width = 200};
constexpr float kLeft = 0.08f;

std::int64_t ownedInfect() {
    return Hero::getInstance().getResNumberByType(ResourceType::Infect);
}

}  // namespace

// Members are initialised in the order of their declaration, so `gene_` is filled before it is
// copied into the alteration tab. The parameter itself has been moved from by then and must not be
// used instead.
GeneStrengthenLayer::GeneStrengthenLayer(GeneStruct gene, Tab tab, std::function<void()> onChanged)
    : Popup({.picture = "secLVchaArmyBgN.png", .size = {1_own, 2.2_own}}),
      gene_(std::move(gene)),
      onChanged_(std::move(onChanged)),
      content_(&panel().add(ui::group(panel().size()))),
      reform_(&panel().add(std::make_unique<GeneReformLayer>(panel().size(), gene_, [this] { geneChanged(); }))) {
    initUI();
    auto& tabs = panel().add(ui::tabs(kTabs), at(0.05f, 0.97f, Anchor::TopLeft).named("improvements"));
    tabs.addTab(tr("L_qh"));
    tabs.addTab(tr("L_tp"));
    tabs.onSelect = [this](int chosen) {
        // Both tabs lie on the same panel at full size, so exactly one of them may be visible.
        content_->setVisible(chosen == static_cast<int>(Tab::Strengthen));
        reform_->setVisible(!content_->isVisible());
    };
    tabs.select(static_cast<int>(tab));
}

void GeneStrengthenLayer::initUI() {
    gene_ = currentGene(gene_);
    // The cost and the base chance belong to the gene's present level, so they are looked up after
    // `gene_` has been renewed.
    upgrade_ = GeneData::getInstance().getGeneConfig(gene_.quality, gene_.level);
    protectNum_ = 0;
    // This destroys the nodes behind `chanceLine_` and `chance_`. Both pointers dangle until
    // `addChance` sets them again, so nothing may call `showChance` in between.
    content_->removeChildren();

    // The preview shows a success: a gene at level 4 is set against the same gene at level 5, with
    // all else equal.
    GeneStruct next = gene_;
    ++next.level;
    content_->add(genePreview(gene_, next), at(kLeft, 0.745f, Anchor::Left));
    addChance();
    content_->add(ui::line("buffBgLine.png", 0.88f * content_->width()), at(0.5f, 0.52f));
    addProtection();
    content_->add(
        stockLine("L_yygry_2", ownedInfect(), "L_xygry", upgrade_.needInfect, upgrade_.needInfect < ownedInfect()),
        at(0.5f, 0.215f));
    content_->add(ui::button("secLVbotBn2.png", tr("L_qh"), [this] { strengthenItemCallback(); }),
                  at(0.5f, 0.11f).named("submit"));
}

void GeneStrengthenLayer::addChance() {
    chanceLine_ = &content_->add(ui::row(10, ui::label(tr("L_cgjv"), font(22))), at(kLeft, 0.575f, Anchor::Left));
    chance_ = &chanceLine_->push(ui::label({}, font(22).colored(color::kPaleYellow)));
    chance_->setName("chance");
    const float vipBonus =
        GameConfigData::getInstance().getFixedLevelVipData(Hero::getInstance().getVipLevel()).proGeneSucRate;
    // The VIP bonus stands beside the chance as a figure of its own and is not part of what
    // `showChance` computes. Without a bonus the label is left out, or it would read "+0%".
    if (vipBonus > 0) {
        chanceLine_->push(ui::label(fmt::format("+{}%", wholePercent(vipBonus)), font(22).colored(color::kRed)));
    }
    showChance();

    content_->add(ui::row(10, ui::label(tr("L_jyqd"), font(22)),
                          ui::label(std::to_string(gene_.strength), font(22).colored(color::kGreen))),
                  at(1 - kLeft, 0.575f, Anchor::Right));
}

void GeneStrengthenLayer::showChance() {
    chance_->setText(fmt::format("{}%", wholePercent(strengthenChance(upgrade_.successRate, protectNum_))));
    // The text can change its width, as from "95%" to "100%", so the row is laid out again to keep
    // the bonus label clear of it.
    chanceLine_->layOut();
}

void GeneStrengthenLayer::addProtection() {
    const int owned = GeneData::getInstance().getGeneMaterialNumber(kProtectionMaterial);
    content_->add(ui::row(18, materialButton(kProtectionMaterial),
                          ui::column(8, 0, ui::label(tr("L_jybh"), font(24).colored(color::kGold).fitted(200)),
                                     ui::label(captioned("M_yy_1", owned), font(22).fitted(200)))),
                  at(kLeft, 0.385f, Anchor::Left).named("protection"));

    auto& slider =
        content_->add(std::make_unique<ui::QuantitySlider>(400, 0, owned), at(1 - kLeft, 0.385f, Anchor::Right));
    // More protection cannot raise a chance that is already certain, nor be paid for without the infection it goes
    // with.
    const bool certain = upgrade_.successRate >= 1;
    const bool payable = ownedInfect() > upgrade_.needInfect;
    const auto raisable = [this, payable](int count) {
        // The test uses the percentage as it is displayed, so the slider stops rising as soon as
        // the label reads 100%.
        return payable && wholePercent(strengthenChance(upgrade_.successRate, count)) < 100;
    };
    // `onChange` has not run yet, so the starting position of 0 is judged here.
    slider.setRaisable(raisable(0));
    // The slider is captured by reference, as it holds this callback itself; `raisable` is a local
    // and has to be copied.
    slider.onChange = [this, &slider, raisable](int count) {
        protectNum_ = count;
        slider.setRaisable(raisable(count));
        showChance();
    };
    if (certain) {
        content_->add(ui::label(tr("L_wxbh"), font(18).colored(color::kSteel).fitted(400)),
                      below(slider, 6, 0.5f).named("certain"));
    }
}

void GeneStrengthenLayer::strengthenItemCallback() {
    if (ownedInfect() < upgrade_.needInfect) {
        // The gene may not rise above the player's level: at player level 10 a gene of level 9 can
        // still go to 10, but one of level 10 is turned down.
        alert(tr("L_grtbz"));
    } else if (Hero::getInstance().getHeroLevel() <= gene_.level) {
        alert(tr("L_wuqh"));
    } else {
        request(SocketRequestType::GeneUpgrade, {{"id", gene_.id}, {"protectNum", protectNum_}},
                &GeneStrengthenLayer::geneStrengthenRequestCompleted);
    }
}

void GeneStrengthenLayer::geneStrengthenRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    GeneData& genes = GeneData::getInstance();
    // Both costs are booked before the outcome is looked at. They have to be taken before
    // `geneChanged`, too, since its `initUI` resets `protectNum_` and loads the next level's cost
    // into `upgrade_`.
    Hero::getInstance().updateInfect(upgrade_.needInfect, false);
    genes.updateGeneMaterialNumber(kProtectionMaterial, protectNum_, false);
    // An accepted reply only means that the attempt took place; whether the level rose is a
    // separate field.
    const bool success = reply["success"].asInt() == 1;
    if (success) genes.updateGeneStrengthenLevel(gene_.id, gene_.equipFlag != 0);
    toast(tr(success ? "L_qhcg" : "L_qhsb"));
    geneChanged();
}

void GeneStrengthenLayer::geneChanged() {
    // Only the worn flag of `gene_` matters to this call, so it can run before `initUI` renews the
    // copy. After an alteration, `reform_->initUI()` below is reached from inside that tab's own
    // reply handler.
    announceGeneChange(gene_);
    initUI();
    reform_->initUI();
    onChanged_();
}

}  // namespace game
