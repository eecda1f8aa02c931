/*
 * Runs two leaderboards through one table. Tapping a tab points shown_ at its board, and the
 * table's callbacks read through that pointer. A board is fetched on its first showing and grows
 * when the row for more is used; its rows are kept, so going back to it needs no request. Replies
 * carry the board they were asked for, while showRows draws whichever board is shown.
 */
#include "battle/arena/RankingLayer.h"

#include "base/Hero.h"
#include "battle/Screens.h"
#include "battle/arena/BoardRows.h"
#include "shell/kit/Kit.h"

namespace game {

// Holds all that differs between the boards, so that loading and drawing share their code.
struct RankingLayer::Kind {
    std::string_view tabKey;
    std::string_view valueKey;
    SocketRequestType request;
    /// The reply's member with the player's own standing, and that member's value.
    std::string_view ownMember;
    std::string_view ownValue;
    bool countsStars;

    static const Kind kBattlePower;
    static const Kind kMapStars;
};

const RankingLayer::Kind RankingLayer::Kind::kBattlePower{"M_zdl",    "M_zdl",       SocketRequestType::BattlePowerRank,
                                                          "mineRank", "battlePower", false};
const RankingLayer::Kind RankingLayer::Kind::kMapStars{"M_rq",     "M_zxj",   SocketRequestType::PveStarRank,
                                                       "mineInfo", "pveStar", true};

namespace {

RankingListData rankingRow(int rank, std::string name, int level, int value) {
    return {
        .rankText = std::to_string(rank), .name = std::move(name), .levelText = std::to_string(level), .value = value};
}

}  // namespace

void openLeaderboards(int zOrder) {
    present<RankingLayer>(zOrder);
}

RankingLayer::RankingLayer()
    : SideScreen("bg5.png", tr("M_phb")),
      boards_{{{&Kind::kBattlePower}, {&Kind::kMapStars}}},
      shown_(&boards_.front()) {
    child<ui::Button>("close")->setSilent();
    const TableView::Source rows{
        .count = [this] { return static_cast<int>(shown_->rows.size()); },
        .extent = [](int) { return kBoardRowSize.height + 7; },
        .fill = [this](Node& cell, int index) { fillRow(cell, shown_->rows[index]); },
    };
    const ui::MoreRow more{"hdrank04-textbg.png", tr("M_xlxs"), [this] { return shown_->hasMore; },
                           [this] { sendRankingData(*shown_); }};
    table_ = &panel().add(ui::pagedTable({kBoardRowSize.width, 0.865f * panel().height()}, rows, more),
                          inside(Anchor::Bottom, {0, 14}));
    emptyNote_ =
        &panel().add(ui::label(tr("P_zwph"), font(22).colored(color::kSteel).fitted(0.8f * kBoardRowSize.width)),
                     atPoint(table_->box().center()).named("emptyNote"));
    emptyNote_->setVisible(false);

    // The reference stays good because boards_ is a fixed array that lives as long as the layer.
    for (Board& board : boards_) tabs().addTab(tr(board.kind->tabKey), [this, &board] { BtnEvent(board); });
    // A tab's callback uses table_ and emptyNote_, so both must exist before a tab is selected.
    tabs().select(0);
}

void RankingLayer::BtnEvent(Board& board) {
    shown_ = &board;
    // The value column's caption depends on the board, so the header is replaced at each switch.
    panel().removeChild("header");
    panel().add(boardHeader(tr(board.kind->valueKey)), above(*table_, 2).named("header"));
    showRows();
    table_->scrollToTop();
    // A loaded board holds at least the player's own row, so no rows means that no page has been
    // accepted yet.
    if (board.rows.empty()) sendRankingData(board);
}

// Before the first page the size is 0, not 1, so the note stays hidden while the board loads.
void RankingLayer::showRows() {
    table_->reload();
    // A board that came with nothing but the player's own row says so.
    emptyNote_->setVisible(shown_->rows.size() == 1 && !shown_->hasMore);
}

// An empty board asks from rank 1, as the maximum lifts 0 to 1. With the own row and ranks 1 to 20
// loaded, the 21 rows ask from rank 21.
void RankingLayer::sendRankingData(Board& board) {
    // The own row counts, so the number of rows is the next rank.
    const int startIndex = std::max(1, static_cast<int>(board.rows.size()));
    request(board.kind->request, {{"startIndex", startIndex}},
            [this, &board](const Reply& reply) { ReturnRankingData(board, reply); });
}

void RankingLayer::ReturnRankingData(Board& board, const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // Just the first page adds the own row. Its name and level come from the local hero, its rank
    // and value from the reply.
    if (board.rows.empty()) {
        const Hero& hero = Hero::getInstance();
        const Json& own = reply[board.kind->ownMember];
        board.rows.push_back(rankingRow(own["rank"].asInt(), hero.getHeroNickName(), hero.getHeroLevel(),
                                        own[board.kind->ownValue].asInt()));
    }
    const auto page = reply["rankInfo"].items();
    for (const Json& row : page)
        board.rows.push_back(rankingRow(row[0].asInt(), row[1].asString(), row[2].asInt(), row[3].asInt()));
    // A short page is the last one. The own row is not part of the ranking, hence "<=": at a
    // length of 100, loading stops at 101 rows.
    board.hasMore = std::ssize(page) >= kLeaderboardPage && std::ssize(board.rows) <= kLeaderboardLength;
    showRows();
}

void RankingLayer::fillRow(Node& cell, const RankingListData& row) const {
    const bool stars = shown_->kind->countsStars;
    const std::string value = stars ? std::to_string(row.value) : GeneralMethod::changeFloatToString(row.value);
    Node& shown = cell.add(boardRow(row, value, "hdrankZaza-textbg.png"), centered());
    if (stars) shown.add(ui::picture("secLvMapStarOn.png", {28, 28}), at(0.93f, 0.5f));
}

}  // namespace game
