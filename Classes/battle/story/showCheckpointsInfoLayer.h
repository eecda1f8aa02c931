#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// Describes a story level: what a win gives, what it may drop, and the enemy's formation. A level that the model
/// lacks is fetched first; if that fails, the popup stays empty.
class showCheckpointsInfoLayer final : public Popup {
public:
    showCheckpointsInfoLayer(int chapter, int level);

private:
    void serverBackMessages(const Reply& reply);
    void initUI();

    int chapter_;
    int level_;
};

}  // namespace game
