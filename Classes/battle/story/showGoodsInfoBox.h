#pragma once

#include "shell/kit/Screen.h"
#include "shell/rules/ConfigRows.h"

namespace game {

/// The level at which the player holds a story buff; 0 for one not held.
int heldBuffLevel(int buffId);
/// What a level of a story buff does, in words.
std::string buffEffectText(const PveBuffConfig& row);

/// Explains one story buff: the level that the player holds, and the effect and condition of every level. Any touch
/// closes it.
class showGoodsInfoBox final : public Screen {
public:
    explicit showGoodsInfoBox(PveBuffConfig firstLevel);

private:
    NodePtr createHeader() const;
    NodePtr initTableCell(int level) const;
    NodePtr createLine(std::string_view captionKey, std::string text, Color color) const;
    std::string conditionText(const PveBuffConfig& row) const;
    /// The buff's name with one of its levels.
    std::string levelText(int level) const;

    PveBuffConfig firstLevel_;
    int heldLevel_;
    float lineWidth_;
};

}  // namespace game
