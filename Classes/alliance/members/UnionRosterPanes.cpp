/*
 * Shows the alliance's members in two tables that share createRow() and differ in their columns,
 * score and order. Each pane builds its headers, bottom bar and table once; its update method then
 * fills rows_ from listMembers() and reloads the table. The constructor calls that method for the
 * first fill, and the events it listens to call it afterwards. The button on a row of the first
 * table opens that member's card, where the operations are.
 */
#include "alliance/members/UnionRosterPanes.h"

#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/UnionWidgets.h"
#include "alliance/hub/UnionLayer.h"
#include "alliance/members/UnionSetUpLayer.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"

namespace game {
namespace {

// Shares of the width, used for both the headers and the rows, so that the two stay in line.
constexpr MemberColumns kMemberColumns{0.07f, 0.26f, 0.45f, 0.58f, 0.72f};
constexpr float kButtonColumn = 0.9f;
constexpr MemberColumns kDonorColumns{0.07f, 0.28f, 0.5f, 0.66f, 0.86f};
constexpr float kNarrow = 0.12f;

NodePtr createRow(const PlacedMember& entry, int score, const MemberColumns& columns) {
    auto row = ui::frame(isThePlayer(entry.member) ? "cylb1.png" : "cylb2.png");
    addMemberColumns(*row, entry, score, columns);
    return row;
}

NodePtr createDonateSpr(const PlacedMember& entry) {
    return createRow(entry, entry.member.rankingContribution, kDonorColumns);
}

void membersCheckItemCallback(int id) {
    // Looks the member up at the click, not when the row was built, so the card opens with the
    // current record. The id is compared because the member may have left in the meantime; without
    // a match nothing opens.
    const UnionPlayerStruct member = UnionData::getInstance().getPlayerDataById(id);
    if (member.id == id) openOverHub<UnionSetUpLayer>(z::kScreen, member);
}

}  // namespace

UnionMembersPane::UnionMembersPane(Size size) : Layer(size) {
    const Node& headers = addColumnHeaders(*this, {{tr("M_pm"), kMemberColumns.place, kNarrow},
                                                   {tr("L_cylb"), kMemberColumns.name},
                                                   {tr("L_zw"), kMemberColumns.duty, kNarrow},
                                                   {tr("L_uudj"), kMemberColumns.level, kNarrow},
                                                   {tr("M_zdl"), kMemberColumns.score, kNarrow},
                                                   {tr("L_caozuo"), kButtonColumn, 0.17f}});
    Node& bar = addBottomBar(*this);
    count_ = &bar.add(ui::label("", font(24).shadowed()), at(0.03f, 0.5f, Anchor::Left).named("cysl"));
    writeToAll_ = &bar.add(barButton("secLVbotBn1.png", tr("L_qyfsyj"), openAllianceMailComposer),
                           at(0.98f, 0.5f, Anchor::Right));
    table_ = &addTable(
        *this, headers, bar, rows_, [this](const PlacedMember& entry) { return createMemSpr(entry); }, "L_umcy0");
    updateMembersUI();

    using enum DispatchMsgType;
    listen({UnionMembersChanged, UnionDutiesChanged, UnionOperatedOn, BattlePowerChanged},
           [this] { updateMembersUI(); });
}

void UnionMembersPane::updateMembersUI() {
    const UnionData& model = UnionData::getInstance();
    // Comes first, because the table and the count below both work from rows_.
    rows_ = listMembers(compareByAllPower, compareByPower);
    table_->reload();
    count_->setText(
        captioned("L_cysl", memberCountText(static_cast<int>(rows_.size()), model.getUnionBaseData().level)));
    // Hidden and not removed, so that the button can come back when the duty changes.
    writeToAll_->setVisible(model.getHeroUnionData().duty == UnionDuty::Leader);
}

NodePtr UnionMembersPane::createMemSpr(const PlacedMember& entry) const {
    // The duty changes only the caption. Both captions open the same card, which works out for
    // itself what the player may do.
    const bool manages = isOfficer(UnionData::getInstance().getHeroUnionData().duty);
    auto row = createRow(entry, entry.member.power, kMemberColumns);
    // The click holds a copy of the id alone, since rows_ is replaced at each update.
    row->add(rowButton("secLVsBn01.png", tr(manages ? "L_caozuo" : "L_chakan"),
                       [id = entry.member.id] { membersCheckItemCallback(id); }),
             at(kButtonColumn, 0.5f).named("card"));
    return row;
}

UnionDonorsPane::UnionDonorsPane(Size size) : Layer(size) {
    const Node& headers = addColumnHeaders(*this, {{tr("M_pm"), kDonorColumns.place},
                                                   {tr("L_cylb"), kDonorColumns.name},
                                                   {tr("L_zw"), kDonorColumns.duty, kNarrow},
                                                   {tr("L_uudj"), kDonorColumns.level, kNarrow},
                                                   {tr("L_zgx"), kDonorColumns.score}});
    // The note has a bar of its own, as the members' count has, so that the list ends clear above it.
    Node& bar = addBottomBar(*this);
    const float room = 0.96f * bar.width();
    bar.add(
        ui::label(tr("L_zgxcz"), font(18).shadowed().wrapped(room, Align::Center).fitted(room, 0.9f * bar.height())),
        centered().named("donorNote"));
    table_ = &addTable(*this, headers, bar, rows_, createDonateSpr, "L_umcy0");
    updateDonateUI();

    using enum DispatchMsgType;
    // This table shows no battle power and so doesn't listen for its changes.
    listen({UnionMembersChanged, UnionDutiesChanged, UnionTechChanged}, [this] { updateDonateUI(); });
}

void UnionDonorsPane::updateDonateUI() {
    // Both orders are the same here, unlike in updateMembersUI(), which passes two different ones.
    rows_ = listMembers(compareByDonate, compareByDonate);
    table_->reload();
}

}  // namespace game
