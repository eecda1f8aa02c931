#pragma once

#include <string>

#include "shell/kit/Widgets.h"

namespace game::ui {

/// A countdown in its two largest units, worded for the player: "2d7h" and "6h53m" in English and Chinese, "6Std 53Min"
/// in German, "6ч 53мин" in Russian. Time that has run out is "0s" and its like.
std::string countdownText(int seconds);
/// The same with the units cut to a letter or two, for a slot too small for words: "6h53m" in English and Chinese,
/// "6h 53m" in German, "6ч 53м" in Russian.
std::string shortCountdownText(int seconds);

/// A clock and how long something takes: green, with an arrow, when an event has sped it up.
NodePtr duration(int seconds, const TextStyle& style, bool spedUp = false);

}  // namespace game::ui
