#pragma once

#include "net/account/AccountForms.h"

namespace game {

/// Recovers a forgotten password in two steps: the server mails a code, and the code sets a new password. A result
/// that it does not know is ignored.
class FindPasswordLayer final : public AccountFormScreen {
public:
    FindPasswordLayer();

private:
    void showGetVerifCodeUI();
    void sendEmail(std::string address);
    void sendEmailBackCompleted(const Json& reply);
    void openSendWaiting(int seconds);
    void sendWaitingCountDown();
    void updateTimeShow();
    void closeSendWaiting();

    void showResetPasswordUI();
    void resetPasswordConfirm(const std::string& password, const std::string& repeated, const std::string& code);
    void setPasswordBackCompleted(const Json& reply);

    std::string email_;
    /// Step one's; they lapse when step two replaces it.
    Weak<ui::Button> sendButton_;
    Weak<Label> countdownLabel_;
    int countdown_ = 0;
};

}  // namespace game
