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

std::string rowPicture(int rank) {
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
    table_ = &addTable(*this, headers, bar, shown_, [this](const UnionStruct& entry) { return createUnionSpr(entry); });
    nothingFound_ =
        &add(ui::label(tr("L_wzdppjg"), font(24).fitted(kUnionRowSize.width)), centered().named("seachLabel"));
    showRanking();

    listen({DispatchMsgType::UnionRankListLoaded}, [this] { showRanking(); });
    listen({DispatchMsgType::UnionSearchLoaded}, [this] { showFound(UnionData::getInstance().searchResult()); });
    if (!model.getDownUnionRankList()) request(GameOperateType::GetUnionRankList, Json(), {});
}

void UnionListLayer::showRanking() {
    const UnionData& model = UnionData::getInstance();
    shown_ = model.rankList();
    if (model.hasUnion()) {
        UnionStruct& own = *shown_.insert(shown_.begin(), model.getUnionBaseData());
        own.memberCount = static_cast<int>(model.members().size());
    }
    nothingFound_->setText(tr("L_umlb0"));
    // Said once the list has come.
    nothingFound_->setVisible(shown_.empty() && model.getDownUnionRankList());
    table_->reload();
}

void UnionListLayer::showJoinable() {
    std::vector<UnionStruct> joinable = UnionData::getInstance().rankList();
    std::erase_if(joinable, isUnionFull);
    showFound(std::move(joinable));
}

void UnionListLayer::showFound(std::vector<UnionStruct> alliances) {
    shown_ = std::move(alliances);
    nothingFound_->setText(tr("L_wzdppjg"));
    nothingFound_->setVisible(shown_.empty());
    table_->reload();
}

NodePtr UnionListLayer::createUnionSpr(const UnionStruct& alliance) {
    auto row = ui::rankRow(rowPicture(alliance.rank), kUnionRowSize, alliance.rank, kRankColumn,
                           {{utf8::withoutFormatCharacters(alliance.name), kNameColumn, 0.3f},
                            {std::to_string(alliance.memberCount), kMembersColumn},
                            {GeneralMethod::changeFloatToString(alliance.power), kPowerColumn}});
    row->add(rowButton("secLVsBn01.png", tr("L_chakan"), [this, id = alliance.id] { unionCheckItemCallback(id); }),
             at(kButtonColumn, 0.5f).named("view"));
    return row;
}

void UnionListLayer::unionCheckItemCallback(int id) {
    // From the end: the own alliance may be listed twice, and the ranking's entry is the one to show.
    const auto alliance = std::ranges::find(shown_.rbegin(), shown_.rend(), id, &UnionStruct::id);
    if (alliance != shown_.rend()) openOverHub<UnionViewLayer>(z::kScreen, *alliance);
}

}  // namespace game
