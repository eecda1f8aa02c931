#pragma once

#include "alliance/UnionScreen.h"

namespace game {

/// The alliance's activity: its level, welfare and sources on one tab; the shared resources and today's most active
/// members on the other. Each pane shows the figures of the moment at which it was first opened.
class UnionActiveLayer final : public UnionScreen {
public:
    UnionActiveLayer();

private:
    Node& initActAwardUI();
};

}  // namespace game
