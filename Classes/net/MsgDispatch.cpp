#include "net/MsgDispatch.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Scheduler.h"

namespace game {
namespace {

struct Receiver {
    const engine::Owner* owner;  // Compared only: the token tells whether it is still there.
    engine::Owner::Token token;
    std::function<void(DispatchMsgType)> receiveMsg;
};

bool contains(const std::vector<DispatchMsgType>& messages, DispatchMsgType message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

}  // namespace

struct MsgDispatch::State {
    engine::Owner lifetime;
    bool dispatching = false;
    std::vector<DispatchMsgType> current;
    std::vector<std::shared_ptr<Receiver>> receivers;

    std::mutex pendingMutex;
    std::vector<DispatchMsgType> pending;

    void dropLapsedReceivers() {
        std::erase_if(receivers, [](const auto& receiver) { return !receiver->token; });
    }
};

MsgDispatch::MsgDispatch() : state_(std::make_unique<State>()) {}
MsgDispatch::~MsgDispatch() = default;

MsgDispatch& MsgDispatch::getInstance() {
    static MsgDispatch instance;
    return instance;
}

void MsgDispatch::startDispatch() {
    if (std::exchange(state_->dispatching, true)) return;
    engine::Scheduler::main().everyFrame(state_->lifetime, [this](float) { dispatchMsgUpdate(); });
}

void MsgDispatch::insertMsg(DispatchMsgType message) {
    const std::lock_guard lock(state_->pendingMutex);
    if (!contains(state_->pending, message)) state_->pending.push_back(message);
}

void MsgDispatch::listen(const engine::Owner& owner, std::function<void(DispatchMsgType)> receiveMsg) {
    state_->dropLapsedReceivers();
    state_->receivers.push_back(std::make_shared<Receiver>(Receiver{&owner, owner.token(), std::move(receiveMsg)}));
}

void MsgDispatch::listen(const engine::Owner& owner, std::initializer_list<DispatchMsgType> messages,
                         std::function<void()> receiveMsg) {
    listen(owner, [wanted = std::vector(messages), receiveMsg = std::move(receiveMsg)](DispatchMsgType message) {
        if (contains(wanted, message)) receiveMsg();
    });
}

void MsgDispatch::removeMsgReceive(const engine::Owner& owner) {
    for (const auto& receiver : state_->receivers) {
        if (receiver->owner == &owner) receiver->token = {};
    }
}

void MsgDispatch::clearMsgReceive() {
    for (const auto& receiver : state_->receivers) receiver->token = {};
}

void MsgDispatch::dispatchMsgUpdate() {
    for (const DispatchMsgType message : std::exchange(state_->current, {})) {
        state_->dropLapsedReceivers();
        // A copy, since receivers open and close screens.
        const auto receivers = state_->receivers;
        for (const auto& receiver : receivers) {
            if (receiver->token) receiver->receiveMsg(message);
        }
    }
    const std::lock_guard lock(state_->pendingMutex);
    state_->current.swap(state_->pending);
}

bool MsgDispatch::isIdle() const {
    const std::lock_guard lock(state_->pendingMutex);
    return state_->current.empty() && state_->pending.empty();
}

}  // namespace game
