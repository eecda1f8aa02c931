#pragma once

namespace game {

/// The "type" of an account form.
enum class AccountOperation {
    LogIn = 2,
    RequestRecoveryMail = 3,
    ResetPassword = 4,
    Bind = 5,
    ChangePassword = 6,
};

}  // namespace game
