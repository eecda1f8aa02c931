#pragma once

#include "shell/kit/Widgets.h"

/// What the rows of all production lists have in common.
namespace game::productRows {

inline constexpr char kPicture[] = "secLVtextBg01.png";
inline constexpr float kGap = 10;
/// Where a row's texts start, and its two lines.
inline constexpr float kTextLeft = 92;
inline constexpr float kUpperLine = 53;
inline constexpr float kLowerLine = 21;

/// The view of a list that fills a pane.
Size listSize(Size pane);
/// The small picture of a monster.
std::string monsterIcon(int type, int level);

/// Gives a row its framed picture and its title, and returns the title.
Label& addHeading(Node& row, std::string_view picture, std::string title, float fontSize, float titleWidth);
/// A button's place, counted from 0 at the right end of the row.
Placement buttonSlot(int slot);
/// Puts a text in the middle of a pane whose list is empty, or with an empty text takes it away.
void setEmptyNotice(Node& pane, std::string text);

}  // namespace game::productRows
