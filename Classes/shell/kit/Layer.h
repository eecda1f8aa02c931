#pragma once

#include <concepts>

#include "engine/scene/Node.h"
#include "net/MsgDispatch.h"
#include "net/Reply.h"
#include "net/rules/Protocol.h"
#include "shell/kit/Dialogs.h"

namespace game {

/// A request of either kind.
class RequestType {
public:
    RequestType(SocketRequestType type) : type_(type) {}
    RequestType(GameOperateType operation) : type_(SocketRequestType::GameOperate), operation_(operation) {}

    bool send(const Json& body, ReplyCallback onReply) const;

private:
    SocketRequestType type_;
    std::optional<GameOperateType> operation_;
};

/// A node that talks to the server, the bus and the player. Whatever it asks for lapses when it is removed, so a late
/// reply, message or answer never reaches a closed screen.
class Layer : public Node {
public:
    using Node::Node;

protected:
    /// False when nothing was sent. What must happen even if the layer has gone by then belongs in a callback given to
    /// `SocketChat` itself.
    bool request(RequestType type, const Json& body, ReplyCallback onReply);
    template <std::derived_from<Layer> Self>
    bool request(RequestType type, const Json& body, void (Self::*onReply)(const Reply&)) {
        return request(type, body,
                       [self = static_cast<Self*>(this), onReply](const Reply& reply) { (self->*onReply)(reply); });
    }
    template <std::derived_from<Layer> Self>
    bool request(GameOperateType type, void (Self::*onReply)(const Reply&)) {
        return request(type, Json(), onReply);
    }

    void listen(std::initializer_list<DispatchMsgType> messages, std::function<void()> receiveMsg);
    AlertBox& confirm(std::string text, std::function<void()> onYes, int zOrder = z::kAlert);
};

}  // namespace game
