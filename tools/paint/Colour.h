#pragma once

#include <optional>
#include <string_view>

namespace tools {

/// A colour with straight alpha, each channel from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour hex(unsigned rgb) {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }
    /// Reads a name of the palette or "#rrggbb", either followed by an optional "/opacity" in per cent.
    static std::optional<Colour> parse(std::string_view text);

    constexpr Colour mixed(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    /// Towards warm light.
    constexpr Colour lighter(double share) const { return mixed({1, 1, 0.95, a}, share); }
    /// Towards cool shadow.
    constexpr Colour darker(double share) const { return mixed({0.01, 0.02, 0.035, a}, share); }
    /// The same hue under more or less light.
    constexpr Colour lit(double factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
};

inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kInk = Colour::hex(0x070b0e);
inline constexpr Colour kDark = Colour::hex(0x151d23);
inline constexpr Colour kSteel = Colour::hex(0x3d505c);
inline constexpr Colour kToxic = Colour::hex(0x9df23c);
inline constexpr Colour kAmber = Colour::hex(0xd98a16);
inline constexpr Colour kGold = Colour::hex(0xffd257);

}  // namespace tools
