/*
 * Lists what the next level needs beside what the player has. Every update passes through refresh,
 * which redraws the rows and then calls onChange, where the owner can ask isMet. Resource changes
 * arrive as messages, while the command centre's level is polled once a second.
 */
#include "base/buildings/RequirementTable.h"

#include "base/Hero.h"
#include "base/buildings/Construction.h"
#include "shell/kit/Kit.h"

namespace game {

RequirementTable::RequirementTable(float width, int commandLevel, const std::array<ResourceType, 3>& resources,
                                   const ResourcesData& cost)
    : commandLevel_(commandLevel), cost_(cost) {
    auto& rows = add(ui::column(6, 0, ui::HaveNeedRow::header(width)));
    const auto addRow = [&](std::string_view icon, std::string_view nameKey) {
        // The column owns the row; the returned pointer is only for updating it later.
        return &rows.push(std::make_unique<ui::HaveNeedRow>(Size{width, 42}, icon, tr(nameKey)));
    };
    if (commandLevel > 0) commandRow_ = addRow("iconRes15.png", "J_zhzx");
    for (const ResourceType type : resources) {
        resourceRows_.emplace_back(type, addRow(resourceIconName(type), resourceKind(type).nameKey));
    }
    setSize(rows.size());
    refresh();

    listen({DispatchMsgType::ResourcesChanged}, [this] { refresh(); });
    // No message tells of a finished command centre.
    every(1, [this] {
        if (shownCommandLevel_ != commandCenterLevel()) refresh();
    });
}

// Judges the actual stock and ignores setPaid, which affects only how the rows look.
bool RequirementTable::isMet() const {
    return commandCenterLevel() >= commandLevel_ && cost_.checkDataFulled(Hero::getInstance().getHeroData());
}

void RequirementTable::setPaid() {
    paid_ = true;
    refresh();
}

void RequirementTable::refresh() {
    // Remembered so that the poll redraws only when the level has changed.
    shownCommandLevel_ = commandCenterLevel();
    if (commandRow_) {
        commandRow_->showTexts(fmt::format("LV.{}", commandLevel_), fmt::format("LV.{}", shownCommandLevel_),
                               shownCommandLevel_ >= commandLevel_);
    }
    for (const auto& [type, row] : resourceRows_) {
        const std::int64_t have = Hero::getInstance().getResNumberByType(type);
        // With a cost of 500 and a stock of 300 the row is unmet, but after setPaid it shows as
        // met.
        row->show(cost_.get(type), have, paid_ || have >= cost_.get(type));
    }
    if (onChange) onChange();
}

}  // namespace game
