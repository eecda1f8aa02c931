/*
 * Keeps one connection to the game server moving through its states and carries messages both
 * ways. linkSockt goes from Idle to Connecting, the frame pump sees the socket open and enters
 * Communicating, and changeAccount leads back to Idle. Until the Authorization reply is accepted,
 * other requests are turned away. Replies pass from the connection into arrived_, then through
 * handle to processReply, which updates the models before it looks for a callback. Requests with a
 * callback that are sent once authorised share one waiting view and one timer.
 */
#include "net/SocketChat.h"

#include <algorithm>
#include <chrono>

#include "base/Hero.h"
#include "engine/core/Arrivals.h"
#include "engine/core/Scheduler.h"
#include "net/Connection.h"
#include "net/MsgDispatch.h"
#include "net/handlers/Handlers.h"
#include "shell/Locallanguage.h"
#include "shell/kit/CutomWaitingView.h"
#include "shell/kit/Dialogs.h"

namespace game {
namespace {

constexpr double kKeepAliveSeconds = 60;
constexpr int kTimeOutAlertZ = 1000;

// These kinds go out under their own names through sendInfoToServerWithAuto, while
// sendInfoToServer sends them as kUnknownCommand. GameOperate keeps its name on both routes.
bool isBackgroundOnly(SocketRequestType type) {
    return type == SocketRequestType::Keepalive || type == SocketRequestType::ReceivePower;
}

Json operationBody(GameOperateType type, const Json& extra = {}) {
    return Json{{"type", type}}.merge(extra);
}

}  // namespace

SocketChat::SocketChat() {
    Scheduler::main().everyFrame(pump_, [this](float) { updateProcessData(); });
}

SocketChat::~SocketChat() = default;

SocketChat& SocketChat::getInstance() {
    static SocketChat instance;
    return instance;
}

bool SocketChat::linkSockt(const std::string& host, unsigned port) {
    if (connectState_ != ConnectState::Idle) return false;
    connectState_ = ConnectState::Connecting;
    connection_ =
        std::make_unique<Connection>(host, port, Connection::kUnreachableSeconds, Connection::Reading::Replies);
    return true;
}

void SocketChat::startCommunicate() {
    connectState_ = ConnectState::Communicating;
    post(DispatchMsgType::SocketConnected);
}

void SocketChat::loginAuthorization() {
    if (!authorization_)
        sendInfoToServer(SocketRequestType::Authorization, {{"heroid", Hero::getInstance().getHeroID()}});
}

// Restores the Idle state that linkSockt needs. Revoking session_ drops intercepted replies still
// on their way and stops the loop in handleArrived, because this can run from inside a reply that
// the loop is handling.
void SocketChat::changeAccount() {
    connection_.reset();
    arrived_ = {};
    broken_ = false;
    connectState_ = ConnectState::Idle;
    authorization_ = false;
    session_.revoke();
    replyCallbacks_.clear();
    endWaiting();
}

Traffic SocketChat::traffic() const {
    return connection_ ? connection_->traffic() : Traffic{};
}

bool SocketChat::sendInfoToServer(SocketRequestType type, const Json& body, ReplyCallback onReply) {
    if (connectState_ != ConnectState::Communicating) return false;
    if (!authorization_ && type != SocketRequestType::Authorization) return false;

    const std::string_view command = isBackgroundOnly(type) ? kUnknownCommand : commandName(type);
    // A null body becomes an empty object here, where send alone would write an empty text.
    send(command, body.isNull() ? Json::object() : body);
    if (!onReply) return true;

    replyCallbacks_[replyKey(replyName(command, body))] = std::move(onReply);
    if (authorization_) {
        CutomWaitingView::CreateWaitingAction(true);
        // The timer starts over with the newest request: if one goes out at 0 s and another at 6
        // s, and no reply ends the wait, both time out at 16 s.
        replyTimeOut_.revoke();
        Scheduler::main().after(replyTimeOut_, kReplyTimeOutSeconds, [this] { netTimeOutProcess(); });
    }
    return true;
}

bool SocketChat::sendInfoToServer(GameOperateType type, const Json& extra, ReplyCallback onReply) {
    return sendInfoToServer(SocketRequestType::GameOperate, operationBody(type, extra), std::move(onReply));
}

void SocketChat::sendInfoToServerWithAuto(SocketRequestType type, const Json& body) {
    // authorization_ also vouches for connection_: authorize sets it with a connection in place,
    // and changeAccount clears both.
    if (!authorization_) return;
    const bool known = isBackgroundOnly(type) || type == SocketRequestType::GameOperate;
    send(known ? commandName(type) : kUnknownCommand, body);
}

void SocketChat::sendInfoToServerWithAuto(GameOperateType type) {
    sendInfoToServerWithAuto(SocketRequestType::GameOperate, operationBody(type));
}

void SocketChat::getWorldChatRecord() {
    sendInfoToServer(GameOperateType::WorldChatRecord);
}

void SocketChat::getDataAfterLogin() {
    sendInfoToServer(GameOperateType::MonsterAddData);
}

void SocketChat::send(std::string_view command, const Json& body) {
    connection_->send({std::string(command), body.isNull() ? std::string() : body.dump()});
}

void SocketChat::endWaiting() {
    replyTimeOut_.revoke();
    CutomWaitingView::DeleteWaitingAction();
}

void SocketChat::netTimeOutProcess() {
    alert(tr("L_txcs"), kTimeOutAlertZ);
    replyCallbacks_.clear();
    endWaiting();
    // Sent without a callback, so this request neither brings the waiting view back nor starts the
    // timer again.
    sendInfoToServer(GameOperateType::UpdateAllData);
}

void SocketChat::updateProcessData() {
    if (!connection_) return;
    Connection::News news = connection_->takeNews();
    if (news.state == Connection::State::Open && connectState_ == ConnectState::Connecting) startCommunicate();
    if (news.unreachable) alert(tr("L_wfljfwq"));
    refuse(news.refused);
    arrived_.append(std::move(news.replies));
    // Remembered across frames, because the backlog may take several of them to empty and the
    // logout waits for that.
    if (news.state == Connection::State::Broken) broken_ = true;
    handleArrived();
}

void SocketChat::handleArrived() {
    using Seconds = std::chrono::duration<double>;
    const auto start = std::chrono::steady_clock::now();
    // Counts from the end of the last handling until now: 5 ms is raised to 8, 20 ms stays 20, and
    // 200 ms is cut to 50.
    const Seconds budget =
        std::clamp(Seconds(start - handled_), Seconds(kLeastBudgetSeconds), Seconds(kMostBudgetSeconds));
    const auto ended = [&] { handled_ = std::chrono::steady_clock::now(); };
    // What came before a break goes first: an "otherLogin" explains the break better than we could.
    const Owner::Token sameConnection = session_.token();
    const bool intercepted = engine::arrivalsIntercepted();
    bool first = true;
    while (!arrived_.empty()) {
        if (!std::exchange(first, false) && std::chrono::steady_clock::now() - start >= budget) return ended();
        handle(arrived_.take(), intercepted);
        // The reply just handled may have run changeAccount. The backlog and broken_ then no
        // longer belong to the connection this loop began with, so it leaves before reading
        // either.
        if (!sameConnection) return ended();
    }
    ended();
    if (broken_) logOutWith("L_dklj_ser");
}

void SocketChat::handle(Connection::Arrival arrival, bool intercepted) {
    if (!intercepted) {
        processReply(arrival.name, arrival.takeReply());
        return;
    }
    const std::string& key = arrival.name;
    const auto kept = replyCallbacks_.find(key);
    const ReplyCallback waiting = kept == replyCallbacks_.end() ? ReplyCallback() : kept->second;
    // The callback is copied because a time-out may clear the map before the text is delivered.
    // Delivery puts it back, but try_emplace lets a newer callback under the same key stand.
    const auto deliver = [this, key, waiting](std::string text) {
        if (waiting) replyCallbacks_.try_emplace(key, waiting);
        processDataFromServer(key, std::move(text));
    };
    admit({key, arrival.takeText(), session_.guard(deliver)});
}

void SocketChat::refuse(const std::vector<EnvelopeReader::Refusal>& refused) {
    if (refused.empty()) return;
    for (const EnvelopeReader::Refusal& refusal : refused) {
        // Its request has had its answer, though not one that can be used.
        if (replyCallbacks_.erase(refusal.name) > 0) endWaiting();
    }
    alert(tr("L_hfgc"));
}

void SocketChat::processDataFromServer(std::string_view key, std::string text) {
    processReply(key, Reply(std::move(text)));
}

void SocketChat::processReply(std::string_view key, const Reply& reply) {
    if (!key.starts_with(kReplyKeyPrefix)) return;
    // The key "cmd=>otherLogin" gives "otherLogin". The models go by this short name, the callback
    // map by the whole key.
    const std::string_view name = key.substr(kReplyKeyPrefix.size());

    if (name == commandName(SocketRequestType::Authorization)) {
        authorize(reply);
    } else if (name == "otherLogin") {
        logOutWith("L_zhqtdl");
    } else {
        applyToModels(name, reply);
    }

    const auto kept = replyCallbacks_.find(key);
    if (kept == replyCallbacks_.end()) return;
    // Taken out of the map before it runs, so that it can register a new callback under the same
    // key without losing it.
    const ReplyCallback onReply = std::move(replyCallbacks_.extract(kept).mapped());
    // Before the callback, which may send a request that needs the view and the timer for itself.
    endWaiting();
    onReply(reply);
}

void SocketChat::authorize(const Reply& reply) {
    // A second authorization reply is ignored, so the keep-alive and the personal data are set up
    // once for a connection.
    if (authorization_ || !connection_) return;
    if (!reply.ok()) {
        // This empties replyCallbacks_ too, so processReply finds nothing to call after a failed
        // authorization.
        changeAccount();
        alertErrorCode(reply.code());
        return;
    }
    // Set before Authorized is posted, since a listener that sends a request would be turned away
    // without it.
    authorization_ = true;
    connection_->keepAlive({std::string(commandName(SocketRequestType::Keepalive))}, kKeepAliveSeconds);
    post(DispatchMsgType::Authorized);
    Hero::getInstance().initPersonalData(reply.json());
}

void SocketChat::logOutWith(std::string_view textKey) {
    Hero::getInstance().changeAccount();
    alert(tr(textKey));
}

}  // namespace game
