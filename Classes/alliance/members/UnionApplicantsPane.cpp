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

constexpr Outcome kOutcomes[] = {{-1, "L_uczcg"}, {1, "L_qxbz"}, {2, "L_lmrssx"}, {3, "L_dfzlmz"}};

void agreeSocketRequested(const Reply& reply) {
    alertOutcome(reply, kOutcomes);
}

}  // namespace

UnionApplicantsPane::UnionApplicantsPane(Size size) : Layer(size) {
    const Node& headers = addColumnHeaders(*this, {{tr("L_sqr"), kNameColumn},
                                                   {tr("L_uudj"), kLevelColumn, 0.14f},
                                                   {tr("M_zdl"), kPowerColumn, 0.14f},
                                                   {tr("L_caozuo"), kButtonsColumn}});
    Node& bar = addBottomBar(*this);
    refuseAll_ = &bar.add(
        barButton("secLVArmyBn01.png", tr("L_qbjj"), [this] { answer(UnionApplyOperate::RefuseAll, 0); }), centered());
    table_ = &addTable(
        *this, headers, bar, rows_, [this](const UnionPlayerStruct& applicant) { return createApplySpr(applicant); },
        "L_usq0");
    updateApplyUI();
    listen({DispatchMsgType::UnionMembersChanged, DispatchMsgType::UnionApplicationsChanged},
           [this] { updateApplyUI(); });
}

void UnionApplicantsPane::updateApplyUI() {
    rows_ = UnionData::getInstance().applicants();
    std::ranges::stable_sort(rows_, compareByAllPower);
    table_->reload();
    refuseAll_->setEnabled(!rows_.empty());
}

NodePtr UnionApplicantsPane::createApplySpr(const UnionPlayerStruct& applicant) {
    const int id = applicant.id;
    auto row = ui::frame("cylb2.png");
    ui::addColumns(*row, {{utf8::withoutFormatCharacters(applicant.name), kNameColumn},
                          {std::to_string(applicant.level), kLevelColumn},
                          {GeneralMethod::changeFloatToString(applicant.power), kPowerColumn}});
    row->add(ui::row(8, rowButton("secLVsBn01.png", tr("L_ty"), [this, id] { answer(UnionApplyOperate::Accept, id); }),
                     rowButton("secLVsBn02.png", tr("L_jujue"), [this, id] { answer(UnionApplyOperate::Refuse, id); })),
             at(kButtonsColumn, 0.5f));
    return row;
}

void UnionApplicantsPane::answer(UnionApplyOperate answer, int applicantId) {
    const UnionData& model = UnionData::getInstance();
    const bool full = std::ssize(model.members()) >= getMaxMembersByLevel(model.getUnionBaseData().level);
    if (!isOfficer(model.getHeroUnionData().duty)) {
        alert(tr("L_qxbz"));
    } else if (answer == UnionApplyOperate::Accept && full) {
        alert(tr("L_lmrssx"));
    } else {
        request(SocketRequestType::ProcessUnionApply, {{"type", answer}, {"target", applicantId}},
                agreeSocketRequested);
    }
}

}  // namespace game
