#pragma once

#include <functional>
#include <string_view>

#include "net/Reply.h"
#include "net/rules/Protocol.h"
#include "world/army/ArmyOrder.h"

namespace game {

/// All that sets one use of an army apart from the others.
struct ArmyPurpose {
    enum class Kind { Save, Fight, March };
    using Send = std::function<void()>;

    ForceType mode;
    Kind kind;
    SocketRequestType request;
    /// The caption of the button that sends, and a hint, if any: text keys.
    std::string_view actionKey;
    std::string_view hintKey;

    /// Sends, now or once the player has agreed, or says what stands in the way.
    void (*vet)(const ArmyOrder&, const Army&, const Send& send);
    Json (*body)(const ArmyOrder&, const Army&);
    void (*onAccepted)(const ArmyOrder&, const Army&, const Reply&);
};

/// An unknown mode gives the base's defence.
const ArmyPurpose& purposeOf(ForceType mode);

/// Tells the player why the server refused the army.
void alertArmyRefused(ForceType mode, int code);

}  // namespace game
