#pragma once

#include <vector>

#include "base/rules/ResourceType.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/kit/Layer.h"

namespace game::hud {

/// What the player owns: the five resources, each against its capacity, and the gems.
class ResourceBar final : public Layer {
public:
    ResourceBar();

    void updateGems();

private:
    struct Slot {
        ResourceType resource;
        Sprite* fill;
        Label* amount;
    };

    Node& addGemButton();
    void initResDataUI(Node& bar, float room);
    void updateResUI();

    Live<ResourceBar> live_{this};
    std::vector<Slot> slots_;
    Label* gemLabel_;
};

}  // namespace game::hud
