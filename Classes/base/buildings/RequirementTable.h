#pragma once

#include <array>
#include <vector>

#include "base/rules/ResourcesData.h"
#include "shell/kit/Layer.h"

namespace game {

namespace ui {
class HaveNeedRow;
}

/// What a level of a building needs, against what the player has: the command centre's level and three resources. It
/// keeps up with the player by itself.
class RequirementTable final : public Layer {
public:
    /// A `commandLevel` of 0 leaves that row out.
    RequirementTable(float width, int commandLevel, const std::array<ResourceType, 3>& resources,
                     const ResourcesData& cost);

    bool isMet() const;
    /// For a running upgrade, whose costs are spent: what is left of the stock is then no shortage.
    void setPaid();

    /// The player's side of the table has changed.
    std::function<void()> onChange;

private:
    void refresh();

    int commandLevel_;
    int shownCommandLevel_ = 0;
    bool paid_ = false;
    ResourcesData cost_;
    ui::HaveNeedRow* commandRow_ = nullptr;
    std::vector<std::pair<ResourceType, ui::HaveNeedRow*>> resourceRows_;
};

}  // namespace game
