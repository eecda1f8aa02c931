#pragma once

#include "net/account/AccountForms.h"

namespace game {

/// Lets a visitor give the account an e-mail address and a password. Faulty input never reaches the server.
class BindAccountLayer final : public AccountFormScreen {
public:
    BindAccountLayer();

private:
    void bindButtonFunc();
    void bindAccountBack(const Json& reply, const AccountForm& form);

    EditBox* email_;
    EditBox* password_;
    EditBox* repeated_;
};

}  // namespace game
