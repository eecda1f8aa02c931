#pragma once

#include <map>
#include <vector>

#include "shell/kit/Popup.h"
#include "shell/rules/Countdowns.h"

namespace engine {
class TableView;
}

namespace game {

/// Lists the attacks that are under way against the player as it opens. It closes itself when the first of them
/// arrives; the row of an attack that is called off keeps its last time. Only the rows in view exist, so a list of
/// any length opens at once.
class BeAttackedDetailLayer final : public Popup {
public:
    static BeAttackedDetailLayer* getInstance() { return Live<BeAttackedDetailLayer>::get(); }

    BeAttackedDetailLayer();

    void updateTime();

private:
    struct RowSize {
        float height = 0;
        /// The most that the attack's text may take.
        float text = 0;
    };
    /// Set by the taller of the two texts with a name of common length.
    static RowSize rowSize(float width);
    void createSpr(Node& cell, int index, Size size, float textHeight);

    Live<BeAttackedDetailLayer> live_{this};
    /// As they were when the popup opened, with the time last heard for each.
    std::vector<BeAttackInfoStruct> attacks_;
    /// The time labels of the rows in view, by row.
    std::map<int, Weak<Label>> timeLabels_;
};

}  // namespace game
