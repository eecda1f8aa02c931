#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

enum class Align : std::uint8_t { Left, Center, Right };

/// How a text is set. Built in one expression: `font(24).colored(kOrange).outlined(3).wrapped(300)`.
struct TextStyle {
    static constexpr std::string_view kSystemFont = "Arial-BoldMT";

    /// A system font's name, or the asset name of a ".ttf" or a bitmap ".fnt" file. Must outlive the style: a literal.
    std::string_view face = kSystemFont;
    float size = 20;
    Color color;
    /// 0: lines end only at line breaks. Otherwise the label is exactly this wide.
    float wrapWidth = 0;
    Align align = Align::Left;
    /// Where not 0, the text is set smaller until the label is no wider, or no taller: translations vary in length.
    Size limit;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0};
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0};

    template <class T>
    constexpr TextStyle with(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }
    constexpr TextStyle inFace(std::string_view name) const { return with(&TextStyle::face, name); }
    constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle wrapped(float width, Align value = Align::Left) const {
        return with(&TextStyle::wrapWidth, width).aligned(value);
    }
    constexpr TextStyle fitted(float width, float height = 0) const {
        return with(&TextStyle::limit, Size{width, height});
    }
    constexpr TextStyle outlined(float width = 2, Color value = {0, 0, 0}) const {
        return with(&TextStyle::outlineWidth, width).with(&TextStyle::outlineColor, value);
    }
    constexpr TextStyle shadowed(Vec2 offset = {2, -2}, Color value = {0, 0, 0}) const {
        return with(&TextStyle::shadowOffset, offset).with(&TextStyle::shadowColor, value);
    }
    constexpr bool operator==(const TextStyle&) const = default;
};

/// White text in the system font.
constexpr TextStyle font(float size) {
    return {.size = size};
}

}  // namespace engine
