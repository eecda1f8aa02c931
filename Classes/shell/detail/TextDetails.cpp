#include <array>

#include "shell/detail/DetailParts.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

using detail::Page;
using detail::panelWidth;

struct TerrainEffect {
    std::string_view nameKey;
    int percent;
};

/// By terrain, from the swamp to the city.
constexpr std::array<std::array<TerrainEffect, 2>, 6> kTerrainEffects{{
    {{{"L_hj", 20}, {"M_gj", -10}}},
    {{{"L_mz", 20}, {"L_sb", -10}}},
    {{{"L_hj", 20}, {"L_bj", -10}}},
    {{{"L_sb", 20}, {"L_fy", -10}}},
    {{{"L_bj", 20}, {"L_mz", -10}}},
    {{{"M_gj", 10}, {"L_hj", 10}}},
}};

NodePtr initAttackEffectLabel(const TerrainEffect& effect) {
    const Color color = effect.percent < 0 ? color::kRed : color::kGreen;
    return ui::row(8, ui::label(tr(effect.nameKey) + ":", font(24)),
                   ui::label(fmt::format("{:+}%", effect.percent), font(24).colored(color)));
}

}  // namespace

DetailedMsgLayer::Ptr DetailedMsgLayer::create(std::string text, Color color) {
    return Page(detail::textPanelWidth()).text(std::move(text), font(20).colored(color)).popup();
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
    if (const int index = static_cast<int>(terrain) - 1; index >= 0 && index < std::ssize(kTerrainEffects)) {
        for (const TerrainEffect& effect : kTerrainEffects[index]) page.add(initAttackEffectLabel(effect));
    }
    return page.popup();
}

}  // namespace game
