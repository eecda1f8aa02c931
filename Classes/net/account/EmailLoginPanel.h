#pragma once

#include "engine/widgets/EditBox.h"
#include "shell/kit/Choices.h"
#include "shell/kit/Panel.h"

namespace game {

/// The login screen's panel for an e-mail account. It checks what was typed before it asks for a login.
class EmailLoginPanel final : public Node {
public:
    struct Actions {
        std::function<void(const std::string& account, const std::string& password)> logIn;
        std::function<void()> visit;
        std::function<void()> close;
    };

    explicit EmailLoginPanel(Actions actions);

    void setAccount(std::string account) { account_->setText(std::move(account)); }
    /// The list of saved accounts has closed.
    void foldSavedAccounts() { savedAccounts_->setOn(false); }

private:
    EditBox& addField(Node& panel, std::string caption, float height, EditBox::Options options);
    void plusMinusButtonCallback(bool unfold);
    void login_with_email();

    Actions actions_;
    EditBox* account_;
    EditBox* password_;
    ui::Toggle* savedAccounts_;
};

}  // namespace game
