#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// The own alliance at a glance: its figures, notice, activity and join rules, the way out and, for an officer, the way
/// to its settings.
class UnionIntroPane final : public Layer {
public:
    explicit UnionIntroPane(Size size);

private:
    void showSummary();
    void UpdateUnionActExp();
    void UpdateUnionPost();
    void UpdateUnionJoinType();
    void initBottomItem();

    void quitUnionItemCallback();
    void quitDefineItemCallback();

    Node* summary_;
    Node* notice_;
    Node* activity_;
    Node* joinRules_;
    Node* bottomBar_;
};

}  // namespace game
