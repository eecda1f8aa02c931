/*
 * Forwards requests, bus messages and questions to the shared services. Callbacks of requests and
 * confirmations are wrapped in guard(), which ties them to this layer, while listen hands over the
 * layer itself.
 */
#include "shell/kit/Layer.h"

#include "net/SocketChat.h"

namespace game {

bool RequestType::send(const Json& body, ReplyCallback onReply) const {
    SocketChat& socket = SocketChat::getInstance();
    return operation_ ? socket.sendInfoToServer(*operation_, body, std::move(onReply))
                      : socket.sendInfoToServer(type_, body, std::move(onReply));
}

bool Layer::request(RequestType type, const Json& body, ReplyCallback onReply) {
    // A missing callback is passed on as an empty one, not as a guard around nothing.
    return type.send(body, onReply ? ReplyCallback(guard(std::move(onReply))) : ReplyCallback());
}

void Layer::listen(std::initializer_list<DispatchMsgType> messages, std::function<void()> receiveMsg) {
    MsgDispatch::getInstance().listen(*this, messages, std::move(receiveMsg));
}

AlertBox& Layer::confirm(std::string text, std::function<void()> onYes, int zOrder) {
    return game::confirm(std::move(text), guard(std::move(onYes)), zOrder);
}

}  // namespace game
