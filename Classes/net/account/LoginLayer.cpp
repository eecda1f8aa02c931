/*
 * Carries a player from the first tap to the base by a chain of callbacks, in which each reply
 * starts the next request. A tap on the start button or in the e-mail panel ends in login_game;
 * its reply is saved and leads to the role request, whose reply opens the socket. From there two
 * dispatched messages take over: SocketConnected asks for the authorization, and Authorized enters
 * the game. The steps share the server through ServerInfo's last selected id, which selectServer
 * sets before a login can read it.
 */
#include "net/account/LoginLayer.h"

#include "base/Hero.h"
#include "net/AccountRoleOperate.h"
#include "net/DeviceData.h"
#include "net/SocketChat.h"
#include "net/account/AccountForms.h"
#include "net/account/EmailLoginPanel.h"
#include "net/account/EnterGame.h"
#include "net/account/ShowServerList.h"
#include "net/account/UserAccountData.h"
#include "shell/Awards.h"
#include "shell/kit/CutomWaitingView.h"
#include "shell/kit/Kit.h"
#include "social/chat/ChatData.h"

namespace game {
namespace {

constexpr float kServerButtonHeight = 0.225f;
constexpr float kServerButtonHeightUnderPanel = 0.15f;

// An '@' anywhere is enough: the test tells an address from the device id that a visitor logs in
// with, and does not check that the address is well formed.
bool isEmailAccount(std::string_view account) {
    return account.find('@') != account.npos;
}

/// Writes a caption on a button, and returns the label for its value.
Label& addValue(Node& button, std::string caption, std::string value, float room) {
    auto& captionLabel = button.add(ui::label(std::move(caption), font(18)), at(0.04f, 0.5f, Anchor::Left));
    // `room` is the share of the button's width at which the value must end. On a button 400 wide
    // with room 0.7 and a caption ending at 100, the value is fitted into 280 - 100 - 8 = 172.
    const float width = room * button.width() - captionLabel.box().right() - 8;
    return button.add(ui::label(std::move(value), font(18).colored(color::kYellow).fitted(width)),
                      rightOf(captionLabel, 8));
}

/// How long the game server has to take the connection and authorise it.
constexpr float kEntrySeconds = 30;
constexpr int kEntryTimer = 1;

/// Neither step has a time-out of its own, and the waiting view would stay up for ever.
void giveUpEntering() {
    SocketChat& socket = SocketChat::getInstance();
    // An attempt that has already ended leaves the socket idle, and then there is nothing to drop
    // and no reason for an alert.
    if (socket.getConnectState() == ConnectState::Idle) return;
    socket.changeAccount();
    alert(tr("L_txcs"));
}

}  // namespace

void addLoginBackground(Node& screen) {
    screen.add(ui::picture("login.jpg"), centered().z(-1));
    auto& logo = screen.add(ui::picture(GeneralMethod::getLogoPicName()));
    // Placed in a second step because the inset from the corner is a tenth of the logo's own size,
    // which is known once the picture exists.
    logo.place(inside(Anchor::TopRight, logo.size().at({0.1f, 0.1f})).z(-1));
}

std::unique_ptr<LoginLayer> LoginLayer::create() {
    return std::make_unique<LoginLayer>();
}

std::unique_ptr<LoginLayer> LoginLayer::createWithBackGround() {
    auto screen = create();
    // The constructor has added the buttons by now, so the background depends on its z of -1, not
    // on the order of adding, to lie behind them.
    addLoginBackground(*screen);
    return screen;
}

LoginLayer::LoginLayer() {
    // The chat records are held by a singleton that outlives this screen; clearing them here keeps
    // one account's chat from showing under the next.
    ChatData::getInstance().clearAllChatRecord();
    initMainView();
    // Must follow initMainView, which creates the label that this writes the server's name to.
    selectServer();
    listen({DispatchMsgType::SocketConnected}, [] { SocketChat::getInstance().loginAuthorization(); });
    listen({DispatchMsgType::Authorized}, [] {
        // The message takes two frames, in which the connection may have ended and brought this screen back.
        if (SocketChat::getInstance().getAuthorization()) enterGame();
    });
}

void LoginLayer::initMainView() {
    startButton_ = &add(ui::button(
                            "loginStartBn.png", tr("L_starGame"), [this] { visitor_login(); }, font(30).outlined(3)),
                        at(0.5f, 0.115f).named("startButton"));

    accountButton_ =
        &add(ui::button("loginTextBg.png", [this] { show_login_box(true); }), at(0.5f, 0.315f).named("accountButton"));
    const std::string name = lastLogin::name();
    // With a device id or no name saved, the button shows a fixed text in place of the account.
    addValue(*accountButton_, tr("L_zh"), isEmailAccount(name) ? name : tr("L_ykdl"), 0.96f);

    const auto show_server_list = [] { present<ShowServerList>(z::kAlert); };
    serverButton_ =
        &add(ui::button("loginTextBg.png", show_server_list), at(0.5f, kServerButtonHeight).named("serverButton"));
    serverName_ = &addValue(*serverButton_, tr("L_fwq"), {}, 0.7f);
    // Fitted to a quarter of the width and ending at 0.96, this label starts at 0.71 or further
    // right, clear of the server's name, which ends by 0.7.
    serverButton_->add(ui::label(tr("L_djqh"), font(18).colored(color::kRed).fitted(0.25f * serverButton_->width())),
                       at(0.96f, 0.5f, Anchor::Right));
}

void LoginLayer::selectServer() {
    ServerInfo& info = ServerInfo::getInstance();
    Server_List server = info.get_server_info_by_server_id(lastLogin::serverId());
    // An empty server_id is how the lookup reports an id that it does not find, such as that of a
    // server no longer listed. The default server then takes its place.
    if (server.server_id.empty()) server = info.get_server_info_by_server_id(info.getDefaultServer());
    info.setLast_Selected(server.server_id);
    updataServerName(server.server_name);
}

void LoginLayer::show_login_box(bool shown) {
    startButton_->setVisible(!shown);
    accountButton_->setVisible(!shown);
    serverButton_->place(at(0.5f, shown ? kServerButtonHeightUnderPanel : kServerButtonHeight));
    // Removed when showing as well as when hiding, so that a second call never stacks two panels.
    // visitor_login also reads the panel's absence as a sign that the start button was tapped.
    if (emailPanel_) emailPanel_->remove();
    if (!shown) return;

    EmailLoginPanel::Actions actions{
        .logIn = [this](const std::string& account,
                        const std::string& password) { login_game(account, password, false); },
        .visit = [this] { visitor_login(); },
        .close = [this] { show_login_box(false); },
    };
    emailPanel_ = add(std::make_unique<EmailLoginPanel>(std::move(actions)), at(0.5f, 0.49f).z(10));
}

void LoginLayer::updataUserName(std::string account) {
    if (emailPanel_) emailPanel_->setAccount(std::move(account));
}

void LoginLayer::updataServerName(std::string name) {
    serverName_->setText(std::move(name));
}

void LoginLayer::removeShowUserAccLayer() {
    if (emailPanel_) emailPanel_->foldSavedAccounts();
}

void LoginLayer::visitor_login() {
    // The start button repeats the last e-mail login. The open panel's visitor action comes here
    // too, and must not be turned back into that login, hence the test for the panel.
    if (isEmailAccount(lastLogin::name()) && !emailPanel_)
        return login_game(lastLogin::name(), lastLogin::password(), false);
    const std::string& device = DeviceData::getInstance().deviceId;
    // The device id serves a visitor as both account and password.
    login_game(device, device, true);
}

void LoginLayer::login_game(std::string_view account, std::string password, bool visitor) {
    const AccountForm form{.type = AccountOperation::LogIn,
                           .account = GeneralMethod::trim(account),
                           .password = std::move(password),
                           .server_id = ServerInfo::getInstance().getLast_Selected(),
                           .heroId = DeviceData::getInstance().deviceId,
                           .vistor = visitor};
    // The form is captured by value, since the reply arrives after this call has returned. What
    // gets saved on success is then exactly what was sent, with the account already trimmed.
    postAccountForm(*this, form, [this, form](const Json& reply) { onLoginAccountCompleted(reply, form); });
}

void LoginLayer::onLoginAccountCompleted(const Json& reply, const AccountForm& form) {
    const auto role = AccountRoleOperate::resolve_account_completed_data(reply);
    // Without a role nothing below runs, so a failed login leaves the remembered account, password
    // and server untouched.
    if (!role) return;

    Hero& hero = Hero::getInstance();
    hero.setAccount(form.account);
    hero.setIsVisitor(!isEmailAccount(form.account));
    // Visitors stay out of the saved lists, which would otherwise offer a device id as an account.
    // The last login below is kept for both kinds.
    if (!hero.getIsVisitor()) {
        UserAccountData::getInstance().saveUserInfo(form.account);
        UserAccountData::getInstance().saveServer(role->serverId);
    }
    lastLogin::setName(form.account);
    lastLogin::setPassword(form.password);
    lastLogin::setServerId(role->serverId);
    loginWithRoleData(role->heroId);
}

void LoginLayer::loginWithRoleData(const std::string& heroId) {
    GeneralUpdate::getInstance().sendRequest(
        GeneralUpdate::request_getRole_OperateData(heroId), ServerInfo::getInstance().get_role_operate_url(),
        guard([this](const Json& reply) { loginWithRoleCompleted(reply); }), GeneralUpdate::Waiting::Shown);
}

void LoginLayer::loginWithRoleCompleted(const Json& reply) {
    // On success the waiting view is left up to cover the connection and the authorization; on
    // failure no further step follows, so it has to go here.
    if (!AccountRoleOperate::resolve_role_completed_data(reply)) return CutomWaitingView::DeleteWaitingAction();
    const ServerInfo& info = ServerInfo::getInstance();
    // Looked up now and captured by value, so the deferred call does not depend on the selection
    // or on the server list staying as they are.
    const Server_List server = info.get_server_info_by_server_id(info.getLast_Selected());
    // After this frame's look at the socket, which would otherwise race the connecting thread: runs must repeat.
    after(0, [server] { SocketChat::getInstance().linkSockt(server.server_ip, myConvert<int>(server.socket_port)); });
    after(kEntrySeconds, giveUpEntering, kEntryTimer);
}

}  // namespace game
