#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

#include "engine/text/TextStyle.h"

/// Shaping and line breaking by Pango. Every text is laid out unhinted at one size and then scaled, so it measures the
/// same in every window, and each face is loaded once.
namespace engine::outlineFont {

/// The size at which all layouts are made.
constexpr float kLayoutSize = 64;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Layout = std::unique_ptr<PangoLayout, Unref>;

/// `wrapWidth` is at `kLayoutSize`, and 0 for none. The text may be any bytes.
Layout layOut(std::string_view text, std::string_view face, float wrapWidth, Align align);

}  // namespace engine::outlineFont
