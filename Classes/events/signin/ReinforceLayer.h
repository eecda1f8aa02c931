#pragma once

#include "events/Screens.h"
#include "shell/kit/Popup.h"

namespace game {

/// A new player's troop gift: announced in two steps after the naming, and received at a later login. Its one button
/// is the only way out.
class ReinforceLayer final : public Popup {
public:
    explicit ReinforceLayer(ReinforceMode mode);

    void close() override;

private:
    ReinforceMode mode_;
};

}  // namespace game
