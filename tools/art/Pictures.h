#pragma once

#include "tools/art/Manifest.h"
#include "tools/pack/Pack.h"

namespace tools {

/// Plans the loose pictures, the sprite sheets, the bitmap fonts and the list of sheets to preload.
void addPictures(Pack& pack, const std::vector<Picture>& pictures);

/// Plans the game's TrueType font, a copy of an installed one.
void addHeadlineFont(Pack& pack);

/// The pictures whose name, sheet or source file matches one of the comma-separated globs, side by side and labelled.
Image contactSheet(const std::vector<Picture>& pictures, const std::string& patterns);

}  // namespace tools
