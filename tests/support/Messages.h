#pragma once

#include <set>

#include "net/MsgDispatch.h"

namespace game::test {

/// Delivers the bus's pending messages, and says which they were.
inline std::set<DispatchMsgType> drainMessages() {
    std::set<DispatchMsgType> heard;
    const engine::Owner listener;
    MsgDispatch& bus = MsgDispatch::getInstance();
    bus.listen(listener, [&](DispatchMsgType message) { heard.insert(message); });
    while (!bus.isIdle()) bus.dispatchMsgUpdate();
    return heard;
}

}  // namespace game::test
