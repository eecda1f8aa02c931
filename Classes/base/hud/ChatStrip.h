#pragma once

#include "shell/kit/Buttons.h"

namespace game::hud {

/// The newest line of the world chat; a tap opens the chat.
class ChatStrip final : public ui::Button {
public:
    ChatStrip();

    void updateChatData(bool showDot);

private:
    Live<ChatStrip> live_{this};
    /// Cuts off what is too long.
    Node* window_;
    Label* chatSenderLabel_;
    Label* chatTextLabel_;
    Node* dot_;
};

}  // namespace game::hud
