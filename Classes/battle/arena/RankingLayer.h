#pragma once

#include <array>

#include "battle/rules/Arena.h"
#include "engine/widgets/TableView.h"
#include "shell/kit/SideScreen.h"

namespace game {

/// The leaderboards of battle power and of story stars. Each starts with the player's own row and is loaded page by
/// page; a page is filed under the board that asked for it, whichever tab shows by then.
class RankingLayer final : public SideScreen {
public:
    RankingLayer();

private:
    struct Kind;
    struct Board {
        const Kind* kind;
        std::vector<RankingListData> rows{};
        bool hasMore = false;
    };

    void BtnEvent(Board& board);
    void sendRankingData(Board& board);
    void ReturnRankingData(Board& board, const Reply& reply);
    /// The shown board's rows, or the line saying that nobody else is on it.
    void showRows();
    void fillRow(Node& cell, const RankingListData& row) const;

    std::array<Board, 2> boards_;
    Board* shown_;
    TableView* table_;
    Node* emptyNote_;
};

}  // namespace game
