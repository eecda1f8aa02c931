#pragma once

#include <vector>

#include "production/rules/PlayerMonsterStruct.h"
#include "shell/kit/Popup.h"
#include "shell/kit/QuantitySlider.h"

namespace game {

/// Picks one kind of monster, and how many of it, for an empty army slot. Until one is chosen the count is 0, and
/// confirming says to choose one; with none to offer, the list says so and confirming only closes it.
class MonsterAllotLayer final : public Popup {
public:
    using OnAllot = std::function<void(const PlayerMonsterStruct&)>;

    /// Each stack is offered with the count that may still be placed.
    MonsterAllotLayer(const std::vector<PlayerMonsterStruct>& available, OnAllot onAllot);

    /// Slides down and out.
    void close() override;

private:
    NodePtr createCell(const PlayerMonsterStruct& stack);
    void choose(Node& cell, const PlayerMonsterStruct& stack);
    void allotItemCallback();

    OnAllot onAllot_;
    bool hasChoice_;
    PlayerMonsterStruct chosen_;
    Weak<Node> mark_;
    ui::QuantitySlider* slider_;
};

}  // namespace game
