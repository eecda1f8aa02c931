#pragma once

#include "alliance/rules/UnionMembership.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Lists.h"

namespace game {

/// Those who ask to join, strongest first. Every member sees them, but only an officer's answer is sent; the list
/// changes when the server announces it.
class UnionApplicantsPane final : public Layer {
public:
    explicit UnionApplicantsPane(Size size);

private:
    void updateApplyUI();
    NodePtr createApplySpr(const UnionPlayerStruct& applicant);
    void answer(UnionApplyOperate answer, int applicantId, const std::string& name);

    std::vector<UnionPlayerStruct> rows_;
    TableView* table_;
    ui::Button* refuseAll_;
};

}  // namespace game
