/*
 * Leads through password recovery in two steps on one screen. The first asks for the address and
 * requests a mail; once the server reports it sent, the form is replaced by one for the new
 * password and the mailed code. email_ carries the address from the first step to the second. When
 * the server asks for a wait, a countdown disables the send button until it has run out.
 */
#include "net/account/FindPasswordLayer.h"

#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kCountdownTimer = 1;
constexpr int kWaitAfterUnknownAccount = 60;

}  // namespace

FindPasswordLayer::FindPasswordLayer() : AccountFormScreen(tr("L_zhmm")) {
    panel().child<ui::Button>("close")->setSilent();
    showGetVerifCodeUI();
}

void FindPasswordLayer::showGetVerifCodeUI() {
    clearForm();
    addNote(tr("L_srzcyx"));
    EditBox& address = addField(tr("B_tips_2"), "email", Field::Text);
    sendButton_ = addSubmitButton(tr("L_fasong"), [this, &address] { sendEmail(address.text()); });
    countdownLabel_ = sendButton_->add(ui::label({}), at(0.5f, 0, Anchor::Top).offset(0, -10));
}

void FindPasswordLayer::sendEmail(std::string address) {
    if (!passes({{address.empty(), "B_tips_3"}, {!holdsEmailAddress(address), "L_zhanghcuowu"}})) return;
    // Stored because the box goes away with the first step, and resetPasswordConfirm needs the
    // same address.
    email_ = std::move(address);
    // The web server reads the language of the mail from "password".
    const int language = static_cast<int>(Locallanguage::share().localizedType);
    postAccountForm(
        *this, {.type = AccountOperation::RequestRecoveryMail, .account = email_, .password = std::to_string(language)},
        [this](const Json& reply) { sendEmailBackCompleted(reply); });
}

// A "1" means the account is unknown and starts a fixed wait of 60 seconds, while "3" waits for
// the remainTime the server gives. After "4" the button stays enabled for another try, and "-1"
// moves on to the second step.
void FindPasswordLayer::sendEmailBackCompleted(const Json& reply) {
    const std::string result = reply["result"].asString();
    if (result == "1") {
        openSendWaiting(kWaitAfterUnknownAccount);
        alert(tr("L_zhbcz"));
    } else if (result == "3") {
        openSendWaiting(reply["remainTime"].asInt());
        alert(tr("L_fstpf"));
    } else if (result == "4") {
        alert(tr("L_fasongshibai"));
    } else if (result == "-1") {
        alert(tr("L_fasongchenggong"));
        showResetPasswordUI();
    }
}

void FindPasswordLayer::openSendWaiting(int seconds) {
    if (!countdownLabel_) return;
    // A negative time counts as 0. The wait still lasts until the first tick, a second later,
    // which takes the count below 1 and ends it.
    countdown_ = std::max(seconds, 0);
    const auto tick = [this] { sendWaitingCountDown(); };
    countdownLabel_->every(1, tick, kCountdownTimer);
    countdownLabel_->setVisible(true);
    sendButton_->setEnabled(false);
    updateTimeShow();
}

void FindPasswordLayer::sendWaitingCountDown() {
    // A wait of 3 shows 3, 2 and 1, and the third tick ends it without showing 0.
    if (--countdown_ < 1) return closeSendWaiting();
    updateTimeShow();
}

void FindPasswordLayer::updateTimeShow() {
    countdownLabel_->setText(tr("L_fsdjs", {{"num", countdown_}}));
}

void FindPasswordLayer::closeSendWaiting() {
    countdownLabel_->stopTimer(kCountdownTimer);
    countdownLabel_->setVisible(false);
    sendButton_->setEnabled(true);
}

void FindPasswordLayer::showResetPasswordUI() {
    clearForm();
    addNote(tr("L_szxmm"));
    EditBox& password = addField(tr("L_xmima"), "password", Field::Password);
    EditBox& repeated = addField(tr("L_qrndxmm"), "repeated", Field::Password);
    EditBox& code = addField(tr("L_qryzm"), "code", Field::Number);
    addSubmitButton(tr("L_define"), [&, this] { resetPasswordConfirm(password.text(), repeated.text(), code.text()); });
}

void FindPasswordLayer::resetPasswordConfirm(const std::string& password, const std::string& repeated,
                                             const std::string& code) {
    if (!passes({{password.size() < kShortestPassword, "B_tips_5"}, {password != repeated, "B_tips_6"}})) return;
    // The mailed code travels in server_id. It is not checked here, so an empty one is sent as
    // well and the server decides.
    postAccountForm(
        *this, {.type = AccountOperation::ResetPassword, .account = email_, .password = password, .server_id = code},
        [this](const Json& reply) { setPasswordBackCompleted(reply); });
}

// A "1" discards the typed passwords and returns to the first step for a new code. A "3" keeps the
// form and tells the player the number in "remain".
void FindPasswordLayer::setPasswordBackCompleted(const Json& reply) {
    const std::string result = reply["result"].asString();
    if (result == "1") {
        alert(tr("L_zxsryzm"));
        showGetVerifCodeUI();
    } else if (result == "3") {
        alert(tr("L_yctscs", {{"wasp", "\n"}, {"num", reply["remain"].asInt()}}));
    } else if (result == "-1") {
        // The screen closes when the alert is answered, not when the reply comes. The guard covers
        // the case that the screen has gone before then.
        present(AlertBox::createWithNoClose(tr("M_ts"), tr("x_tips_7"), guard([this] { close(); })), z::kAlert);
    }
}

}  // namespace game
