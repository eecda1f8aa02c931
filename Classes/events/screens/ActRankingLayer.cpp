/*
 * Asks the server for an event's ranking and builds the whole view when the reply comes; until
 * then, or after a refusal, the layer stays empty. All lines go into one vector, the player's own
 * first if there is one. That line is fixed under the headers, and the table shows the rest. The
 * kind of event decides whether stars or battle power are ranked, which changes the field read,
 * the last header and the form of the value.
 */
#include "events/screens/ActRankingLayer.h"

#include "base/Hero.h"
#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kLastMedal = 3;
constexpr float kLineGap = 7;

/// The middle of a column, from the middle of the panel, as a share of the panel's width.
constexpr float columnOffset(int column) {
    // Columns 0 to 3 give -0.3, -0.1, 0.1 and 0.3. Headers and rows share this, which keeps them
    // aligned.
    return 0.2f * static_cast<float>(column) - 0.3f;
}

}  // namespace

ActRankingLayer::ActRankingLayer(Size size, ActivityId id) : Layer(size), id_(id) {
    request(SocketRequestType::GetActRankData, {{"actId", id}}, &ActRankingLayer::ReturnRankingData);
}

// The player's own line must be added first, as the layout takes index 0 for it. Its fields are
// read by name, those of the other rows by position: rank, name, level and value.
void ActRankingLayer::ReturnRankingData(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    const Json& own = reply["mineRank"];
    if (!own.isNull()) {
        const Hero& hero = Hero::getInstance();
        lines_.push_back({own["rank"].asInt(), hero.getHeroNickName(), hero.getHeroLevel(),
                          own[ranksStars() ? "pveStar" : "battlePower"].asInt64()});
    }
    for (const Json& row : reply["rankInfo"].items()) {
        lines_.push_back({row[0].asInt(), row[1].asString(), row[2].asInt(), row[3].asInt64()});
    }
    initUI(!own.isNull());
}

void ActRankingLayer::initUI(bool hasOwnLine) {
    const TextStyle style = font(20).colored({0, 255, 0}).fitted(0.19f * width());
    float top = 0.85f * height();
    int column = 0;
    for (const char* key : {"M_pm", "M_mc", "M_dj", ranksStars() ? "M_zxj" : "M_zdl"}) {
        const auto& header = add(ui::label(tr(key), style), at(0.5f + columnOffset(column++), 0.85f, Anchor::Top));
        // Headers can differ in height once fitted, so the content starts below the lowest of
        // them.
        top = std::min(top, header.box().bottom() - kLineGap);
    }
    if (hasOwnLine) {
        top = add(createRankSpr(0), atPoint(width() / 2, top, Anchor::Top).named("ownRank")).box().bottom() - kLineGap;
    }
    initTableView(hasOwnLine ? 1 : 0, top);
    // The player's own line counts too, so the note appears only when there is neither that nor
    // any other line.
    if (lines_.empty()) {
        const TextStyle note = font(24).colored(color::kSteel).wrapped(0.8f * width(), Align::Center);
        add(ui::label(tr("L_hdphwr"), note), at(0.5f, 0.45f).named("nobodyRanked"));
    }
}

void ActRankingLayer::initTableView(int firstLine, float top) {
    TableView::Source source{
        .count = [=, this] { return static_cast<int>(lines_.size()) - firstLine; },
        .extent = [=, this](int cell) { return getCellSize(firstLine + cell).height + kLineGap; },
        .fill = [=, this](Node& cell, int index) { cell.add(createRankSpr(firstLine + index), centered()); },
    };
    // In a layer 600 high with `top` at 400, the table is 370 high and reaches from 30 to 400.
    const Size view{GeneralMethod::getSizeFromImage("hdrank01-textbg.png").width, top - 0.05f * height()};
    add(std::make_unique<TableView>(view, std::move(source)), at(0.5f, 0.05f, Anchor::Bottom)).reload();
}

// Ranks up to 3 get the height of the medal's picture, so that it fits in the cell. The gap
// between lines is added by the caller.
Size ActRankingLayer::getCellSize(int index) const {
    const Size plain = GeneralMethod::getSizeFromImage("rankZaza-textbg.png");
    if (lines_[index].rank > kLastMedal) return plain;
    return {plain.width, GeneralMethod::getSizeFromImage("rankTop-1.png").height};
}

NodePtr ActRankingLayer::createRankSpr(int index) const {
    const RankData& line = lines_[index];
    // The lower bound keeps a rank of 0 from asking for a medal picture that is numbered 0.
    const bool hasMedal = line.rank >= 1 && line.rank <= kLastMedal;
    const std::string background = hasMedal ? fmt::format("rank0{}-textbg.png", line.rank) : "hdrankZaza-textbg.png";
    // Index 0 is the player's own line, or the first line of the table when there is none; either
    // gets this background, whatever its rank.
    auto row = ui::picture(index == 0 ? "hdrank01-textbg.png" : background);
    if (hasMedal) row->add(ui::picture(fmt::format("rankTop-{}.png", line.rank)), at(0.01f, 0.52f, Anchor::Left));
    if (ranksStars()) row->add(ui::picture("secLvMapStarOn.png"), at(0.9f, 0.5f, Anchor::Left));

    const TextStyle style =
        font(18).colored(line.rank <= kLastMedal ? color::kPaleYellow : color::kWhite).fitted(0.22f * width());
    const std::string value =
        ranksStars() ? std::to_string(line.value) : GeneralMethod::changeFloatToString(line.value);
    int column = 0;
    for (const std::string& text :
         {std::to_string(line.rank), utf8::withoutFormatCharacters(line.name), std::to_string(line.level), value}) {
        // The offset uses the layer's width, not the row's. As the rows are centered in the layer,
        // the texts stand under their headers even if the backgrounds differ in width.
        row->add(ui::label(text, style), centered().offset(columnOffset(column++) * width(), 0));
    }
    return row;
}

}  // namespace game
