#pragma once

#include "shell/kit/FramedScreen.h"

namespace game {

/// The sign-in screen. It shows the rewards of the first seven days while any of them is unclaimed, and the daily
/// sign-in from then on; the page that it opens with stays until it closes.
class RegistLayer final : public FramedScreen {
public:
    RegistLayer();

    void close() override;

private:
    void initUI();
    void initSevenDayUI();
};

}  // namespace game
