#pragma once

#include "shell/kit/Buttons.h"
#include "shell/kit/FullScreen.h"

namespace game {

struct UnionPveStruct;

/// The map of one chapter of the alliance dungeon. Each of its five stages is locked, held by enemies, or cleared and
/// holding a chest. It follows what the other members do.
class UnionPveSectionLayer final : public FullScreen {
public:
    explicit UnionPveSectionLayer(int chapter);

private:
    void updateMap();
    NodePtr createPveSpr(int level);
    std::unique_ptr<ui::Button> stageButton(int level, const UnionPveStruct& stage);
    void openChest(int level);
    void receiveSocketRequested(const Reply& reply);

    int chapter_;
    Node& map_;
};

}  // namespace game
