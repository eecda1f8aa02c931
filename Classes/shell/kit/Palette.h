#pragma once

#include "engine/text/TextStyle.h"
#include "shell/Prelude.h"

/// The colours, faces and z-orders that all screens share.
namespace game {

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kOrange{237, 167, 30};       ///< Titles.
inline constexpr Color kCyan{58, 230, 255};         ///< Section headings.
inline constexpr Color kPaleYellow{255, 249, 147};  ///< Highlights, the top three ranks.
inline constexpr Color kGold{255, 236, 128};        ///< Names of items and awards.
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kBeige{174, 170, 149};
inline constexpr Color kSteel{176, 190, 186};  ///< Captions, tabs that are not chosen.
inline constexpr Color kGreen{157, 255, 0};    ///< Gains, requirements that are met.
inline constexpr Color kMint{0, 255, 145};
inline constexpr Color kRed{255, 59, 59};  ///< Losses, requirements that are not met.
}  // namespace color

/// Z-orders in the running scene.
namespace z {
inline constexpr int kMap = 1;
inline constexpr int kHud = 3;
inline constexpr int kBuilding = 10;
inline constexpr int kScreen = 12;
inline constexpr int kPopup = 20;
inline constexpr int kAlert = 100;
inline constexpr int kGuide = 110;
inline constexpr int kToast = 199;
inline constexpr int kGuideAlert = 200;
inline constexpr int kWaiting = 1000;
}  // namespace z

/// White text in the display face, for numbers.
constexpr TextStyle impact(float size) {
    return font(size).inFace("fonts/impact.ttf");
}

constexpr TextStyle titleFont(float size = 32) {
    return font(size).colored(color::kOrange).shadowed();
}

}  // namespace game
