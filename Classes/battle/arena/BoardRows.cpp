/*
 * Builds the header and the rows of a ranking table from the same column positions, so that
 * captions stand over their values. The caller supplies the caption and text of the last column,
 * which is what differs between boards.
 */
#include "battle/arena/BoardRows.h"

#include "base/Hero.h"
#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kRankColumn = 0.11f;

std::vector<ui::Column> columns(std::string name, std::string level, std::string value) {
    return {{std::move(name), 0.38f, 0.36f}, {std::move(level), 0.65f, 0.16f}, {std::move(value), 0.86f, 0.2f}};
}

}  // namespace

NodePtr boardHeader(std::string valueCaption) {
    NodePtr header = ui::group({kBoardRowSize.width, 30});
    std::vector<ui::Column> captions = columns(tr("M_mc"), tr("M_dj"), std::move(valueCaption));
    captions.push_back({tr("M_pm"), kRankColumn, 0.16f});
    ui::addColumns(*header, captions, font(20).colored(color::kCyan));
    return header;
}

NodePtr boardRow(const RankingListData& row, std::string valueText, std::string_view picture) {
    const int rank = myConvert<int>(row.rankText);
    std::string background(picture);
    // Tested before the rank, so the player's own row keeps its picture even among the first
    // three. The name is compared as received; format characters are removed only for display.
    if (row.name == Hero::getInstance().getHeroNickName()) {
        background = "hdrank01-textbg.png";
    } else if (rank >= 1 && rank <= 3) {
        // Number 01 belongs to the player's own row, so ranks 1 to 3 use 02 to 04.
        background = fmt::format("hdrank0{}-textbg.png", rank + 1);
    }
    return ui::rankRow(background, kBoardRowSize, rank, kRankColumn,
                       columns(utf8::withoutFormatCharacters(row.name), row.levelText, std::move(valueText)));
}

}  // namespace game
