/*
 * Shows one of three listings in a single table: the ranking, the alliances that can still be
 * joined, or a search result. listing_ says which, and shownCount and shownAt translate the
 * table's rows into places in the model, so the two must agree for each listing. Messages from the
 * model switch or refresh the listing through the show methods, which prepare their data before
 * they reload the table. showList also drives the reading of a ranking that is still arriving.
 */
#include "alliance/hub/UnionListLayer.h"

#include <algorithm>

#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "alliance/hub/UnionLayer.h"
#include "alliance/hub/UnionSearchLayer.h"
#include "alliance/hub/UnionViewLayer.h"
#include "alliance/rules/UnionMembership.h"
#include "engine/core/Utf8.h"
#include "shell/kit/Choices.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kRankColumn = 0.08f;
constexpr float kNameColumn = 0.28f;
constexpr float kMembersColumn = 0.5f;
constexpr float kPowerColumn = 0.68f;
constexpr float kButtonColumn = 0.9f;
constexpr int kArrivingTimer = 1;

/// The player's own alliance stands out as the player's row does on the leaderboards, over the first three's colours.
std::string rowPicture(const UnionStruct& alliance) {
    const int ownId = UnionData::getInstance().getUnionBaseData().id;
    // An own id of 0 stands for no alliance and must not match a row. Ranks 1 to 3 use pictures 02
    // to 04, since 01 is the own alliance's; any other rank, 0 included, gets the plain one.
    if (ownId != 0 && alliance.id == ownId) return "hdrank01-textbg.png";
    const int rank = alliance.rank;
    return rank >= 1 && rank <= 3 ? fmt::format("hdrank0{}-textbg.png", rank + 1) : "hdrankZaza-textbg.png";
}

}  // namespace

UnionListLayer::UnionListLayer(Size size) : Layer(size) {
    const UnionData& model = UnionData::getInstance();
    Node& bar = addBottomBar(*this);
    bar.add(barButton("secLVbotBn2.png", tr("L_ss"), [] { openOverHub<UnionSearchLayer>(z::kScreen); }),
            at(0.98f, 0.5f, Anchor::Right).named("search"));
    if (!model.hasUnion()) {
        bar.add(ui::toggle(false, tr("L_kjrlm"), [this](bool on) { on ? showJoinable() : showRanking(); }),
                at(0.02f, 0.5f, Anchor::Left));
    }

    const Node& headers = addColumnHeaders(*this, {{tr("M_pm"), kRankColumn, 0.14f},
                                                   {tr("L_ulm"), kNameColumn},
                                                   {tr("L_urs"), kMembersColumn, 0.17f},
                                                   {tr("M_zdl"), kPowerColumn, 0.17f},
                                                   {tr("L_chakan"), kButtonColumn, 0.17f}});
    // The table asks back through these two callbacks, so a change of listing needs no more than
    // new data and a reload.
    table_ = &addTable(
        *this, headers, bar, [this] { return shownCount(); },
        [this](int index) { return createUnionSpr(shownAt(index)); });
    nothingFound_ =
        &add(ui::label(tr("L_wzdppjg"), font(24).fitted(kUnionRowSize.width)), centered().named("seachLabel"));
    showList();

    // A ranking that has loaded replaces whatever was shown, a search result too. The search popup
    // posts this message itself to bring the ranking back.
    listen({DispatchMsgType::UnionRankListLoaded}, [this] {
        listing_ = Listing::Ranking;
        showList();
    });
    listen({DispatchMsgType::UnionSearchLoaded}, [this] { showFound(); });
    // Only the ranking has the pinned own row whose count and power can go out of date, so the
    // other listings are left alone.
    listen({DispatchMsgType::UnionMembersChanged, DispatchMsgType::BattlePowerChanged}, [this] {
        if (listing_ == Listing::Ranking) showRanking();
    });
    // Sent after the listeners are in place. The reply needs no handler here, as the list's
    // arrival is announced by UnionRankListLoaded.
    if (!model.getDownUnionRankList()) request(GameOperateType::GetUnionRankList, Json(), {});
}

void UnionListLayer::showRanking() {
    const UnionData& model = UnionData::getInstance();
    listing_ = Listing::Ranking;
    // Cleared first, so that no pinned row is left over for a player who has no alliance.
    own_.reset();
    if (model.hasUnion()) {
        // The record's count and power are those of the login; the members are kept up to date.
        own_ = model.getUnionBaseData();
        own_->memberCount = static_cast<int>(model.members().size());
        own_->power = model.totalPower();
    }
    // A member always has the pinned row, which makes the count at least 1, so this text can only
    // appear to a player without an alliance.
    nothingFound_->setText(tr("L_umlb0"));
    // Said once the list has come.
    nothingFound_->setVisible(shownCount() == 0 && model.getDownUnionRankList() && !model.isRankListArriving());
    table_->reload();
}

void UnionListLayer::showJoinable() {
    const std::vector<UnionStruct>& ranking = UnionData::getInstance().rankList();
    listing_ = Listing::Joinable;
    // Holds places in rankList(), not copies, and is worked out again at each call. If places 0
    // and 2 of four are full, it becomes {1, 3}.
    joinable_.clear();
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        if (!isUnionFull(ranking[place])) joinable_.push_back(place);
    }
    nothingFound_->setText(tr("L_wzdppjg"));
    nothingFound_->setVisible(joinable_.empty() && !UnionData::getInstance().isRankListArriving());
    table_->reload();
}

void UnionListLayer::showFound() {
    listing_ = Listing::Found;
    nothingFound_->setText(tr("L_wzdppjg"));
    nothingFound_->setVisible(shownCount() == 0);
    table_->reload();
}

void UnionListLayer::showList() {
    UnionData& model = UnionData::getInstance();
    // The rows in view are laid out when the first of them come and when the last have come, not at every slice.
    if (model.isRankListArriving() && !model.readRankListSlice()) {
        // With three slices, the first is read by the condition above and the others in the next
        // two frames; the table is laid out after the first and after the third. The final
        // showList finds nothing left to read.
        everyFrame(
            [this](float) {
                if (!UnionData::getInstance().readRankListSlice()) return;
                stopTimer(kArrivingTimer);
                showList();
            },
            kArrivingTimer);
    }
    // The player may have switched listings while slices came in, so this goes by the listing
    // chosen now. For Joinable it also takes in the places that arrived last.
    switch (listing_) {
        case Listing::Ranking: return showRanking();
        case Listing::Joinable: return showJoinable();
        case Listing::Found: return showFound();
    }
}

// The pinned row adds one: a member sees 51 rows for a ranking of 50.
int UnionListLayer::shownCount() const {
    const UnionData& model = UnionData::getInstance();
    switch (listing_) {
        case Listing::Ranking: return static_cast<int>(model.rankList().size()) + (own_ ? 1 : 0);
        case Listing::Joinable: return static_cast<int>(joinable_.size());
        case Listing::Found: return static_cast<int>(model.searchResult().size());
    }
    return 0;
}

// The result refers into the model or to a member of this layer. Use it before the lists change
// and before the next call, which may overwrite ownRanked_.
const UnionStruct& UnionListLayer::shownAt(int index) const {
    // The table may ask for a row of a model that was emptied under it, as at a logout.
    static const UnionStruct kNone;
    const auto entry = [](const std::vector<UnionStruct>& list, std::size_t place) -> const UnionStruct& {
        return place < list.size() ? list[place] : kNone;
    };
    const UnionData& model = UnionData::getInstance();
    const auto place = static_cast<std::size_t>(index);
    switch (listing_) {
        case Listing::Ranking: {
            // With a pinned row everything moves down by one: row 0 is own_, and row 5 is place 4
            // of the ranking.
            if (!own_) return entry(model.rankList(), place);
            if (place == 0) return *own_;
            const UnionStruct& ranked = entry(model.rankList(), place - 1);
            if (ranked.id != own_->id) return ranked;
            // Its place is the ranking's; what it holds now, the pinned row's.
            ownRanked_ = ranked;
            ownRanked_.memberCount = own_->memberCount;
            ownRanked_.power = own_->power;
            return ownRanked_;
        }
        // Checked twice, as joinable_ may outlast the ranking that its places refer to.
        case Listing::Joinable: return place < joinable_.size() ? entry(model.rankList(), joinable_[place]) : kNone;
        case Listing::Found: break;
    }
    return entry(model.searchResult(), place);
}

NodePtr UnionListLayer::createUnionSpr(const UnionStruct& alliance) {
    auto row = ui::rankRow(rowPicture(alliance), kUnionRowSize, alliance.rank, kRankColumn,
                           {{utf8::withoutFormatCharacters(alliance.name), kNameColumn, 0.3f},
                            {std::to_string(alliance.memberCount), kMembersColumn},
                            {GeneralMethod::changeFloatToString(alliance.power), kPowerColumn}});
    // The button keeps the id, not the record, because the reference is good only while the row is
    // being made.
    row->add(rowButton("secLVsBn01.png", tr("L_chakan"), [this, id = alliance.id] { unionCheckItemCallback(id); }),
             at(kButtonColumn, 0.5f).named("view"));
    return row;
}

// Looks the alliance up again at the tap; an id that is no longer listed opens nothing. If the own
// alliance is at rows 0 and 8, row 8 is met first. UnionViewLayer takes the record by value, so it
// does not depend on the list afterwards.
void UnionListLayer::unionCheckItemCallback(int id) {
    // From the end: the own alliance may be listed twice, and the ranking's entry is the one to show.
    for (int index = shownCount() - 1; index >= 0; --index) {
        if (shownAt(index).id == id) return openOverHub<UnionViewLayer>(z::kScreen, shownAt(index));
    }
}

}  // namespace game
