#pragma once

#include <string>

#include "tools/paint/Canvas.h"

namespace tools {

// The installed fonts, usable from any thread.

/// A colour emoji without margins, about 128 pixels across.
Image emojiImage(const std::string& emoji);

/// What is fitted into the box: the ink, or the whole line, which keeps separately drawn letters on one baseline.
enum class Fit { Ink, Line };
/// Makes the outline of a text in the headline face the canvas's shape, as large as fits the box.
Canvas& traceText(Canvas& canvas, const std::string& text, Box box, Fit fit = Fit::Ink);

/// The path of the headline face's file; empty when it is not installed.
std::string headlineFontFile();

}  // namespace tools
