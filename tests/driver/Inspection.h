#pragma once

#include <string>
#include <vector>

#include "tests/driver/Screen.h"

/// What can be said of a screen as a whole.
namespace driver {

/// A line for each node that has a name, a picture or a text, with the middle and size of its box.
std::string describeTree(const Screen& screen);
/// The texts in view, frontmost first.
std::string describeTexts(const Screen& screen);

/// A label that shows something like "[num]".
Problem findUnfilledPlaceholder(const Screen& screen);
/// The labels before the topmost modal node that overlap each other or leave the view, and the pieces of an overlay
/// that cover a label or a picture that is read under it.
std::vector<std::string> layoutWarnings(const Screen& screen);
/// The pieces of an overlay in front of `behind` that cover it, by the rule of those warnings, whatever it is.
std::vector<std::string> coveringPieces(const Screen& screen, const Sight& behind);

}  // namespace driver
