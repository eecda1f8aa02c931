#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// Asks in which channel the open report is to be shared: the world's or the alliance's.
class addSendReportBoxLayer final : public Popup {
public:
    addSendReportBoxLayer();

private:
    void share(bool toWorld);
};

}  // namespace game
