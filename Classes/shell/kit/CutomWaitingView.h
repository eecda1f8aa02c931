#pragma once

#include "shell/kit/Screen.h"

namespace game {

/// Blocks every touch, under a spinner, while a request is outstanding. There is at most one.
class CutomWaitingView final : public Screen {
public:
    /// With `delayed` the spinner shows only after 0.8 s, though touches are blocked at once.
    static void CreateWaitingAction(bool delayed);
    static void DeleteWaitingAction();
    static bool isWaiting() { return Live<CutomWaitingView>::get() != nullptr; }

    explicit CutomWaitingView(bool delayed);

private:
    Live<CutomWaitingView> live_{this};
};

}  // namespace game
