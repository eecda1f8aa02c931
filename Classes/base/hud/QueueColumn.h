#pragma once

#include <vector>

#include "shell/kit/Buttons.h"

namespace game::hud {

/// The queues at the right edge, stacked upwards in the order in which the player got them. The column follows the
/// buildings and the countdowns by itself. Its position is the bottom right corner into which it folds.
class QueueColumn final : public Menu {
public:
    /// The lowest entry stands clear of a switch of that height.
    explicit QueueColumn(float switchHeight);

    void setFolded(bool folded);

private:
    struct Entry;
    static const Entry kEntries[];

    struct Item {
        const Entry* entry;
        ui::Button* button;
        Label* label;
    };

    void refresh();
    void addItem(const Entry& entry);
    /// Brings every button to its place in the unfolded column.
    void closeRanks();
    Vec2 placeOf(std::size_t index) const;

    /// Bottom to top.
    std::vector<Item> queueItems_;
    float switchHeight_;
    bool folded_ = false;
};

}  // namespace game::hud
