#pragma once

#include "alliance/UnionScreen.h"

namespace game {

/// The alliance's event log, newest first. It is downloaded once; what happens while the screen is open shows the next
/// time.
class UnionEventLayer final : public UnionScreen {
public:
    UnionEventLayer();

private:
    void initTableView(const Node& separator);
};

}  // namespace game
