/*
 * Checks the three fields, sends the change and, once the server accepts it, stores the new
 * password for later logins. The new password travels with the request's callback from modifyBtn
 * to modifyPasswordBack, so later edits in the boxes do not affect what is stored.
 */
#include "net/account/ModifyPasswordLayer.h"

#include "base/Hero.h"
#include "net/ServerInfo.h"
#include "shell/kit/Kit.h"

namespace game {

ModifyPasswordLayer::ModifyPasswordLayer() : AccountFormScreen(tr("L_xgmm")) {
    addNote(tr("x_zfq", {{"account", Hero::getInstance().getAccount()},
                         {"wrap", "\n"},
                         {"server", ServerInfo::getInstance().getLast_Login()}}));
    current_ = &addField(tr("L_dqmm"), "current", Field::Password);
    password_ = &addField(tr("L_xmm"), "password", Field::Password);
    repeated_ = &addField(tr("L_zcsr"), "repeated", Field::Password);
    addSubmitButton(tr("L_xg"), [this] { modifyBtn(); });
}

void ModifyPasswordLayer::modifyBtn() {
    const std::string& current = current_->text();
    const std::string password = password_->text();
    // An empty new password is also too short, so the test for emptiness stands first to give the
    // more exact message.
    if (!passes({{current.empty(), "x_tips_1"},
                 {password.empty(), "x_tips_2"},
                 {password.size() < kShortestPassword, "x_tips_3"},
                 {password != repeated_->text(), "x_tips_4"},
                 {password == current, "x_tips_5"}})) {
        return;
    }
    // The web server reads the new password from "server_id".
    const AccountForm form{.type = AccountOperation::ChangePassword,
                           .password = current,
                           .server_id = password,
                           .heroId = Hero::getInstance().getHeroID()};
    postAccountForm(*this, form, [this, password](const Json& reply) { modifyPasswordBack(reply, password); });
}

void ModifyPasswordLayer::modifyPasswordBack(const Json& reply, const std::string& newPassword) {
    const std::string result = reply["result"].asString();
    // "-1" is the one result that passes. "1" meets both conditions and is listed first, ahead of
    // the general failure.
    if (!passes({{result == "1", "x_tips_6"}, {result != "-1", "L_hqjssb"}})) return;
    alert(tr("x_tips_7"));
    // Stored after acceptance and not before: a refused change must leave the password that still
    // works.
    lastLogin::setPassword(newPassword);
    close();
}

}  // namespace game
