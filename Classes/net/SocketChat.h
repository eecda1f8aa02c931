#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "net/Connection.h"
#include "net/Reply.h"
#include "net/rules/Envelope.h"
#include "net/rules/Protocol.h"
#include "net/rules/Traffic.h"

namespace game {

enum class ConnectState { Idle = 0, Connecting = 1, Communicating = 5 };

/// The client's end of the game-server connection: sends requests, and once a frame applies what has arrived to the
/// models and hands replies to their callbacks. Main thread only.
///
/// A request with a callback shows the waiting view until its reply comes. After ten seconds without one the player is
/// told, every callback is dropped and the whole player record is fetched again. One callback is kept for each kind of
/// reply: the newest. A reply too long to take is refused alone, and the player told. A broken connection logs the
/// player out, once what arrived before the break has been handled; nothing of one connection reaches the next. What
/// has arrived is handled oldest first within a budget a frame, and the rest in the frames after, so that a flood of
/// pushes never holds up a tap.
class SocketChat {
public:
    static constexpr float kReplyTimeOutSeconds = 10;
    /// How long a frame may spend on what has arrived: as long as the rest of the last frame took, so that a backlog
    /// takes at most half of each frame, within these bounds. It always handles at least one.
    static constexpr double kLeastBudgetSeconds = 0.008;
    static constexpr double kMostBudgetSeconds = 0.05;

    static SocketChat& getInstance();
    ~SocketChat();

    /// Starts connecting to a dotted IPv4 address and keeps trying; `SocketConnected` is posted once it has. False,
    /// and nothing happens, unless the state is idle.
    bool linkSockt(const std::string& host, unsigned port);
    /// Asks to play as the logged-in hero; `Authorized` is posted when the server agrees.
    void loginAuthorization();
    /// The socket's side of logging out: closes the connection and forgets everything that belonged to it.
    void changeAccount();
    /// The connection is left as it is while the game is in the background.
    void enterBackground() {}
    void enterForeground() {}

    ConnectState getConnectState() const { return connectState_; }
    bool getAuthorization() const { return authorization_; }

    /// False, and nothing happens, while not connected or (except for the authorization itself) not authorised. The
    /// callback runs at most once, after the models have taken in the reply; bind it with `Owner::guard`.
    bool sendInfoToServer(SocketRequestType type, const engine::Json& body, ReplyCallback onReply = {});
    /// A sub-operation of "gameOperate": the body is its "type" followed by the members of `extra`.
    bool sendInfoToServer(GameOperateType type, const engine::Json& extra = {}, ReplyCallback onReply = {});
    /// For background requests (`Keepalive`, `ReceivePower`, `GameOperate`): no callback, waiting view or time-out. A
    /// null body goes out as an empty text.
    void sendInfoToServerWithAuto(SocketRequestType type, const engine::Json& body = {});
    void sendInfoToServerWithAuto(GameOperateType type);

    /// Asks for the chat history, the events and the player's alliance.
    void getWorldChatRecord();
    /// Asks for the buffs and the equipped genes.
    void getDataAfterLogin();

    /// One frame's work: what has arrived is handled, oldest first, within the frame's budget.
    void updateProcessData();
    /// How many that have arrived wait for a later frame.
    size_t queued() const { return arrived_.size(); }
    /// Applies one reply or push (its key with "cmd=>") to the models, then calls the callback kept for it.
    void processDataFromServer(std::string_view key, std::string text);
    /// The same, for a reply that has been read already.
    void processReply(std::string_view key, const Reply& reply);

    Traffic traffic() const;

private:
    SocketChat();

    void handleArrived();
    void handle(Connection::Arrival arrival, bool intercepted);
    void startCommunicate();
    void logOutWith(std::string_view textKey);
    void refuse(const std::vector<EnvelopeReader::Refusal>& refused);
    void send(std::string_view command, const engine::Json& body);
    void authorize(const Reply& reply);
    void endWaiting();
    void netTimeOutProcess();

    std::unique_ptr<Connection> connection_;
    Connection::Backlog arrived_;
    /// The connection broke after everything in `arrived_`.
    bool broken_ = false;
    ConnectState connectState_ = ConnectState::Idle;
    bool authorization_ = false;
    std::map<std::string, ReplyCallback, std::less<>> replyCallbacks_;
    engine::Owner pump_;
    /// When the last frame's handling ended.
    std::chrono::steady_clock::time_point handled_;
    /// Revoked with each connection.
    engine::Owner session_;
    engine::Owner replyTimeOut_;
};

}  // namespace game
