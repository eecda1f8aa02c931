#pragma once

#include <array>

#include "engine/widgets/EditBox.h"
#include "shell/kit/Screen.h"

namespace game {

/// Where a new player names the role and picks its sex. The only way out is a name that the server accepts.
class SetNameLayer final : public Screen {
public:
    SetNameLayer();

private:
    void onAttached() override;
    void addSexItem(Node& panel, bool male, float x);
    void sexSelectBack(bool male);
    void modifyBtn();
    void modifyNameBack(const Reply& reply);
    void closeBtn();

    Live<SetNameLayer> live_{this};
    EditBox* nameBox_;
    /// The check marks: female, male.
    std::array<Node*, 2> checks_{};
    std::string chosenName_;
    bool sex_ = true;
};

}  // namespace game
