#pragma once

#include "battle/rules/Arena.h"
#include "engine/text/Label.h"
#include "shell/Prelude.h"

/// The rows that the arena's top board and the leaderboards share: rank, name, level and a value.
namespace game {

inline constexpr Size kBoardRowSize{780, 50};

NodePtr boardHeader(std::string valueCaption);
/// The first three and the player's own row have pictures of their own; `picture` is for the rest.
NodePtr boardRow(const RankingListData& row, std::string valueText, std::string_view picture);

}  // namespace game
