/*
 * Shows the alliance's applicants in a table with an accept and a refuse button per row, and a
 * button below that refuses them all. Each button ends in answer(), which checks the player's duty
 * and the free places before it sends a request. The reply only produces a message; the rows
 * change when one of the two events that the pane listens to makes updateApplyUI() read the
 * applicants again.
 */
#include "alliance/members/UnionApplicantsPane.h"

#include <algorithm>

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kNameColumn = 0.15f;
constexpr float kLevelColumn = 0.37f;
constexpr float kPowerColumn = 0.53f;
constexpr float kButtonsColumn = 0.815f;

// Codes 1 and 2 bring the same messages as the checks in answer(), for when the server finds what
// the local data didn't show.
constexpr Outcome kRefusals[] = {{1, "L_qxbz"}, {2, "L_lmrssx"}, {3, "L_dfzlmz"}};

/// An answer that went through says what became of whom: the one who joined, the one turned away, or everyone who
/// asked.
std::string answeredText(UnionApplyOperate answer, const std::string& name) {
    switch (answer) {
        case UnionApplyOperate::Accept: return tr("L_sqtycg", {{"name", name}});
        case UnionApplyOperate::Refuse: return tr("L_sqjjcg", {{"name", name}});
        // The name isn't used for this answer, which lets the refuse-all button pass an empty one.
        case UnionApplyOperate::RefuseAll: break;
    }
    return tr("L_sqqbjj");
}

void agreeSocketRequested(const Reply& reply, UnionApplyOperate answer, const std::string& name) {
    if (isSuccess(reply)) {
        alert(answeredText(answer, name));
    } else {
        alertOutcome(reply, kRefusals);
    }
}

}  // namespace

UnionApplicantsPane::UnionApplicantsPane(Size size) : Layer(size) {
    const Node& headers = addColumnHeaders(*this, {{tr("L_sqr"), kNameColumn},
                                                   {tr("L_uudj"), kLevelColumn, 0.14f},
                                                   {tr("M_zdl"), kPowerColumn, 0.14f},
                                                   {tr("L_caozuo"), kButtonsColumn}});
    Node& bar = addBottomBar(*this);
    refuseAll_ =
        &bar.add(barButton("secLVArmyBn01.png", tr("L_qbjj"), [this] { answer(UnionApplyOperate::RefuseAll, 0, {}); }),
                 centered());
    table_ = &addTable(
        *this, headers, bar, rows_, [this](const UnionPlayerStruct& applicant) { return createApplySpr(applicant); },
        "L_usq0");
    // The first fill needs both table_ and refuseAll_, so it comes after they are set.
    updateApplyUI();
    listen({DispatchMsgType::UnionMembersChanged, DispatchMsgType::UnionApplicationsChanged},
           [this] { updateApplyUI(); });
}

void UnionApplicantsPane::updateApplyUI() {
    rows_ = UnionData::getInstance().applicants();
    // Applicants that compare equal keep the order in which the model lists them.
    std::ranges::stable_sort(rows_, compareByAllPower);
    table_->reload();
    refuseAll_->setEnabled(!rows_.empty());
}

NodePtr UnionApplicantsPane::createApplySpr(const UnionPlayerStruct& applicant) {
    // The buttons hold copies of the id and the name, because rows_ is replaced at each update.
    const int id = applicant.id;
    std::string name = utf8::withoutFormatCharacters(applicant.name);
    auto row = ui::frame("cylb2.png");
    ui::addColumns(*row, {{name, kNameColumn},
                          {std::to_string(applicant.level), kLevelColumn},
                          {GeneralMethod::changeFloatToString(applicant.power), kPowerColumn}});
    row->add(ui::row(8,
                     rowButton("secLVsBn01.png", tr("L_ty"),
                               [this, id, name] { answer(UnionApplyOperate::Accept, id, name); }),
                     rowButton("secLVsBn02.png", tr("L_jujue"),
                               [this, id, name] { answer(UnionApplyOperate::Refuse, id, name); })),
             at(kButtonsColumn, 0.5f));
    return row;
}

void UnionApplicantsPane::answer(UnionApplyOperate answer, int applicantId, const std::string& name) {
    const UnionData& model = UnionData::getInstance();
    // The alliance is full once the count reaches the limit: with room for 30, the 30th member
    // closes it. A full alliance only stops an acceptance; an officer's refusals still go out.
    const bool full = std::ssize(model.members()) >= getMaxMembersByLevel(model.getUnionBaseData().level);
    if (!isOfficer(model.getHeroUnionData().duty)) {
        alert(tr("L_qxbz"));
    } else if (answer == UnionApplyOperate::Accept && full) {
        alert(tr("L_lmrssx"));
    } else {
        request(SocketRequestType::ProcessUnionApply, {{"type", answer}, {"target", applicantId}},
                [answer, name](const Reply& reply) { agreeSocketRequested(reply, answer, name); });
    }
}

}  // namespace game
