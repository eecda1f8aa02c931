/*
 * Lists the players by medals, with the player's own row set apart. The constructor either asks
 * the server for the ranking or shows the one `Hero` already holds; both ways end in the same
 * table.
 */
#include "commander/profile/HeroRankingLayer.h"

#include "base/Hero.h"
#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr std::string_view kRowPicture = "rankZaza-textbg.png";
constexpr float kRowGap = 7;

// Headings and rows take their columns from here. The numbers are shares of the width, so they
// line up because both are as wide as the row picture.
std::vector<ui::Column> columns(std::string rank, std::string name, std::string level, std::string medals) {
    return {{std::move(rank), 0.13f, 0.18f},
            {std::move(name), 0.385f, 0.3f},
            {std::move(level), 0.64f, 0.17f},
            {std::move(medals), 0.83f, 0.19f}};
}

NodePtr createRankingSpr(const RankingStruct& player, int rank) {
    // The player's own row is found by nickname, compared as received; format characters are
    // removed only for display.
    auto row = ui::picture(player.name == Hero::getInstance().getHeroNickName() ? "rank00-textbg.png" : kRowPicture);
    ui::addColumns(*row,
                   columns(std::to_string(rank), utf8::withoutFormatCharacters(player.name),
                           std::to_string(player.level), GeneralMethod::changeFloatToString(player.medals)),
                   font(18));
    return row;
}

}  // namespace

HeroRankingLayer::HeroRankingLayer() : SideScreen("bg5.png", tr("L_zebhb")) {
    tabs().addTab(tr("L_zebhb"));
    tabs().select(0);
    auto& headings =
        panel().add(ui::group({GeneralMethod::getSizeFromImage(kRowPicture).width, 36}), inside(Anchor::Top, {0, 14}));
    ui::addColumns(headings, columns(tr("M_pm"), tr("M_mc"), tr("M_dj"), tr("L_zez")), font(20).colored(color::kCyan));

    if (Hero::getInstance().getFirstComeMetalRank()) {
        request(GameOperateType::GetMedalsRank, &HeroRankingLayer::rankSocketRequestCompleted);
    } else {
        initTableView();
    }
}

void HeroRankingLayer::rankSocketRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // Cleared only after an accepted reply, so a failed fetch is tried again on the next visit.
    Hero::getInstance().setFirstComeMetalRank(false);
    Hero::getInstance().initRankingListData(reply["rank"]);
    initTableView();
}

void HeroRankingLayer::initTableView() {
    const Size row = GeneralMethod::getSizeFromImage(kRowPicture);
    // The table's callbacks outlive this method, so they must refer to the list held by `Hero`,
    // not to a local copy. Index 0 is shown as rank 1.
    const auto& ranking = Hero::getInstance().getRankingStructVec();
    panel().add(
        ui::table(
            {row.width, 0.85f * panel().height()}, row.height + kRowGap,
            [&ranking] { return static_cast<int>(ranking.size()); },
            [&ranking](Node& cell, int index) { cell.add(createRankingSpr(ranking[index], index + 1), centered()); }),
        inside(Anchor::Bottom, {0, 16}));
}

}  // namespace game
