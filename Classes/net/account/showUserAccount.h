#pragma once

#include "shell/kit/Screen.h"

namespace game {

/// The list of saved accounts that drops from the login screen's account box. Choosing an account, deleting one or a
/// tap outside closes it.
class showUserAccount final : public Screen {
public:
    /// `point`, in world coordinates, is where the list's top hangs.
    explicit showUserAccount(Vec2 point);

    void close() override;

private:
    void fillRow(Node& cell, const std::string& account);
};

}  // namespace game
