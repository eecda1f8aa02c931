#pragma once

#include "engine/text/Label.h"
#include "net/GeneralUpdate.h"
#include "shell/kit/Screen.h"

namespace game {

class EmailLoginPanel;

/// The login screen. A login is the account request, the role request, the socket's connection and its authorization;
/// then the base replaces everything. A failure on the way leaves the screen as it was, under an alert.
class LoginLayer final : public Screen {
public:
    /// Without a background, for laying over the start-up scene.
    static std::unique_ptr<LoginLayer> create();
    static std::unique_ptr<LoginLayer> createWithBackGround();
    static LoginLayer* getInstance() { return Live<LoginLayer>::get(); }

    LoginLayer();

    void updataUserName(std::string account);
    void updataServerName(std::string name);
    void removeShowUserAccLayer();

private:
    void initMainView();
    void selectServer();
    void show_login_box(bool shown);

    void visitor_login();
    void login_game(std::string_view account, std::string password, bool visitor);
    void onLoginAccountCompleted(const Json& reply, const AccountForm& form);
    void loginWithRoleData(const std::string& heroId);
    void loginWithRoleCompleted(const Json& reply);

    Live<LoginLayer> live_{this};
    Node* startButton_;
    Node* accountButton_;
    Node* serverButton_;
    Label* serverName_;
    Weak<EmailLoginPanel> emailPanel_;
};

/// The picture and the logo behind the loading bar and the login screen.
void addLoginBackground(Node& screen);

}  // namespace game
