/*
 * Shows a top board that is loaded once. The constructor sends the request, the reply is stored in
 * WarfareData, and only then are the tag bar, the header and the table built. The table works on a
 * copy of the rows, so later changes in the model do not reach it.
 */
#include "battle/arena/RankLayer.h"

#include "battle/WarfareData.h"
#include "battle/arena/BoardRows.h"
#include "shell/kit/Kit.h"

namespace game {

RankLayer::RankLayer(Size size) : Layer(size) {
    request(SocketRequestType::GetPvpBoardData, {{"startRank", 1}}, &RankLayer::backSocketChallengData);
}

void RankLayer::backSocketChallengData(const Reply& reply) {
    // A refused reply ends here with nothing built, and this layer does not ask again.
    if (!WarfareData::share().backRankData(reply)) return;
    WarfareData::share().setIsDownload(true);
    addTagBar();
    showScrollConetent();
}

void RankLayer::addTagBar() {
    auto& bar = add(ui::frame("secLVtagBg.png", {0.96_w, 62}), inside(Anchor::Top, {0, 14}));
    // The two tags only say what the board is: a tap does nothing.
    const auto tag = [](Button::Faces faces, std::string text) {
        auto button = ui::button(std::move(faces), std::move(text), {}, font(18));
        button->setSilent();
        return button;
    };
    bar.add(ui::row(5, tag({"secLVtagBn-On.png", "secLVtagBn-OnPress.png"}, "Top 100"),
                    tag({"secLVtagBn-Off.png", "secLVtagBn-OffPress.png"}, tr("P_xyph"))),
            inside(Anchor::Left, {10, 0}));
    bar.add(ui::label(tr("P_tips_1"), font(16).colored(color::kSteel).wrapped(440).fitted(0, 56)),
            inside(Anchor::Right, {10, 0}));
}

void RankLayer::showScrollConetent() {
    auto& header = add(boardHeader(tr("M_zdl")), inside(Anchor::Top, {0, 80}));
    const std::vector<RankingListData> rows = WarfareData::share().rankBoard();
    // The table calls this after the method has returned, so the lambda keeps its own copy of the
    // rows.
    const auto fill = [rows](Node& cell, int index) {
        const RankingListData& row = rows[index];
        cell.add(boardRow(row, GeneralMethod::changeFloatToString(row.value), "rankZaza-textbg.png"), centered());
    };
    // The height left under the header, less 16, goes to the table.
    auto& table = add(ui::table(
                          {kBoardRowSize.width, header.box().bottom() - 16}, kBoardRowSize.height + 10,
                          [count = static_cast<int>(rows.size())] { return count; }, fill),
                      below(header));
    if (rows.empty()) {
        // The note is a child of the layer and not of the table, so the table's origin is added to
        // reach its middle.
        const Rect box = table.box();
        add(ui::label(tr("P_zwph"), font(22).colored(color::kSteel).fitted(0.8f * box.size.width)),
            atPoint(box.origin + Vec2(box.size.width / 2, box.size.height / 2)).named("empty"));
    }
}

}  // namespace game
