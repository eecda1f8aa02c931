#pragma once

#include "engine/widgets/EditBox.h"
#include "shell/kit/Screen.h"

namespace game {

/// Changes the nickname, for gems. It stays open until the server accepts a name or the player gives up.
class setNewNameLayer final : public Screen {
public:
    setNewNameLayer();

private:
    void sendBtn();
    void sendToServerBack(const Reply& reply);

    EditBox* nameBox_;
};

}  // namespace game
