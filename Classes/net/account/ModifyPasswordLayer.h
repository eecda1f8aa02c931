#pragma once

#include "net/account/AccountForms.h"

namespace game {

/// Changes the password of an e-mail account, and remembers the new one for the next login.
class ModifyPasswordLayer final : public AccountFormScreen {
public:
    ModifyPasswordLayer();

private:
    void modifyBtn();
    void modifyPasswordBack(const Json& reply, const std::string& newPassword);

    EditBox* current_;
    EditBox* password_;
    EditBox* repeated_;
};

}  // namespace game
