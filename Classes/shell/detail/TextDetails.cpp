/*
 * Builds the popups that consist mainly of text: plain messages, help, event and alliance
 * explanations, and terrain effects. Each puts its text on a Page and returns the popup for the
 * caller to present. Plain messages, alliance rules and the shop text use the wider panel that
 * languages other than Chinese need, while terrain and events use multiples of the basic width.
 */
#include "shell/detail/DetailParts.h"
#include "world/WorldMapData.h"
#include "world/rules/MapRules.h"

namespace game {
namespace {

using detail::Page;
using detail::panelWidth;

NodePtr initAttackEffectLabel(const TerrainEffect& effect) {
    // The format prints the sign itself: 15 becomes a green "+15%", -10 a red "-10%". Zero counts
    // as green.
    const Color color = effect.percent < 0 ? color::kRed : color::kGreen;
    return ui::row(8, ui::label(tr("L_dxmh", {{"name", tr(effect.nameKey)}}), font(24)),
                   ui::label(fmt::format("{:+}%", effect.percent), font(24).colored(color)));
}

}  // namespace

DetailedMsgLayer::Ptr DetailedMsgLayer::create(std::string text, Color color) {
    return Page(detail::textPanelWidth()).text(std::move(text), font(20).colored(color)).popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::createHelp(std::string_view key) {
    // The line breaks are put in by the substitution, so the result goes through the plain text
    // factory in its default white.
    return create(tr(key, {{"waps", "\n"}}));
}

DetailedMsgLayer::Ptr DetailedMsgLayer::createAct(std::string text) {
    return Page(1.2f * panelWidth(), 18)
        .title(tr("L_hdxq"))
        .rule()
        .text(std::move(text), font(20).aligned(Align::Center))
        .popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::createUnionAct(std::string text1, std::string text2, std::string text3,
                                                       std::string text4) {
    return Page(detail::textPanelWidth())
        .text(std::move(text1))
        .text(std::move(text2), font(20).colored(color::kGreen))
        .text(std::move(text3))
        .text(std::move(text4), font(20).colored(color::kRed))
        .popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::createUnionShopExp(std::string text) {
    return Page(detail::textPanelWidth()).title(tr("L_unionShop_exp"), Align::Left).text(std::move(text)).popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::create(TerrainType terrain, const std::string& text) {
    Page page(panelWidth(), 16);
    page.title(WorldMapData::getTerritoryName(terrain) + text).rule();
    for (const TerrainEffect& effect : terrainEffects(terrain)) {
        // An effect without a name key is a blank entry and gets no line.
        if (!effect.nameKey.empty()) page.add(initAttackEffectLabel(effect));
    }
    return page.popup();
}

}  // namespace game
