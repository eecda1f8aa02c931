/*
 * Turns a visitor's account into one with an address and a password. The button gathers the boxes
 * into a form, checks it and posts it. When the server accepts, the reply handler stores the
 * login, updates the hero and the settings screen, and closes this one; otherwise the screen stays
 * open with the typed text.
 */
#include "net/account/BindAccountLayer.h"

#include "base/Hero.h"
#include "net/DeviceData.h"
#include "net/account/UserAccountData.h"
#include "shell/kit/Kit.h"
#include "shell/settings/GameSettingLayer.h"

namespace game {

BindAccountLayer::BindAccountLayer() : AccountFormScreen(tr("B_bdzh")) {
    addNote(tr("B_tips_1"));
    email_ = &addField(tr("B_tips_2"), "email", Field::Text);
    password_ = &addField(tr("B_mm"), "password", Field::Password);
    repeated_ = &addField(tr("B_zcsrmm"), "repeated", Field::Password);
    addSubmitButton(tr("B_bd"), [this] { bindButtonFunc(); });
}

void BindAccountLayer::bindButtonFunc() {
    // The device id travels in server_id for this operation.
    const AccountForm form{.type = AccountOperation::Bind,
                           .account = email_->text(),
                           .password = password_->text(),
                           .server_id = DeviceData::getInstance().deviceId,
                           .heroId = Hero::getInstance().getHeroID()};
    if (passes({{form.account.empty(), "B_tips_3"},
                {!holdsEmailAddress(form.account), "B_tips_4"},
                {form.password.size() < kShortestPassword, "B_tips_5"},
                {form.password != repeated_->text(), "B_tips_6"}})) {
        // The form is copied into the callback, so what gets stored is what was sent, even if the
        // boxes have been edited since.
        postAccountForm(*this, form, [this, form](const Json& reply) { bindAccountBack(reply, form); });
    }
}

void BindAccountLayer::bindAccountBack(const Json& reply, const AccountForm& form) {
    const std::string result = reply["result"].asString();
    // Success is "-1". The general complaint stands last because "1", "2" and "4" fail that check
    // too, and passes shows the first failure. A missing or unknown result ends up there.
    if (!passes({{result == "1", "B_tips_7"},
                 {result == "2", "B_tips_8"},
                 {result == "4", "B_tips_10"},
                 {result != "-1", "L_hqjssb"}})) {
        return;
    }
    lastLogin::setName(form.account);
    lastLogin::setPassword(form.password);
    // The server may name the account itself; without that member the typed address is used.
    const std::string account = reply["account"].asString(form.account);
    UserAccountData::getInstance().saveUserInfo(account);
    Hero::getInstance().setIsVisitor(false);
    Hero::getInstance().setAccount(account);
    if (auto* settings = GameSettingLayer::getInstance()) settings->updateButtonDisplay();
    present(AlertBox::create(tr("B_zh"), tr("B_tips_9", {{"wasp", "\n"}, {"account", account}})), z::kAlert);
    close();
}

}  // namespace game
