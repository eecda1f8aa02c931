#pragma once

#include "alliance/UnionWidgets.h"
#include "shell/kit/FramedScreen.h"

namespace game {

/// A member's card, with what the player's duty lets them do to that member; on their own card, the signature and the
/// way out. It shows the member as they were when it opened, and closes when a request succeeds.
class UnionSetUpLayer final : public FramedScreen {
public:
    explicit UnionSetUpLayer(UnionPlayerStruct member);

private:
    void showFacts();
    Node& addSignature();
    /// Adds a heading under `above`, and returns the empty row for its buttons.
    ui::Stack& addSection(std::string_view headingKey, const Node& above);
    void initContactItems(ui::Stack& buttons);
    void initOwnOperateItem(ui::Stack& buttons);
    void initUnionOperateItem(ui::Stack& buttons);

    void quit();
    void takeDeputySeat();
    void impeach();
    void operate(UnionOperateType type, int target);
    void saveSignItemItemCallback();
    void operateSocketRequested(const Reply& reply);
    void impeachSocketRequested(const Reply& reply);

    UnionPlayerStruct member_;
    Node& facts_;
    TextArea* signature_ = nullptr;
    Node* takeSeat_ = nullptr;
};

}  // namespace game
