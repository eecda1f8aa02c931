#pragma once

/// Who may make a lucky draw, and at what price.
namespace game {

enum class DrawKind { Normal, Super };
enum class DrawOffer { Locked, Free, WithKeys, BuyKeys };

inline constexpr int kDrawBoxCount = 9;
inline constexpr int kSuperDrawHeroLevel = 15;
inline constexpr int kFreeSuperDrawVipLevel = 5;

constexpr int keysPerDraw(DrawKind kind) {
    return kind == DrawKind::Super ? 3 : 1;
}

struct Drawer {
    int heroLevel = 0;
    int vipLevel = 0;
    int keys = 0;
    /// Of the kind in question, today.
    bool freeDrawTaken = false;
};

constexpr DrawOffer drawOffer(DrawKind kind, const Drawer& drawer) {
    const bool isSuper = kind == DrawKind::Super;
    if (isSuper && drawer.heroLevel < kSuperDrawHeroLevel) return DrawOffer::Locked;
    if (!drawer.freeDrawTaken && (!isSuper || drawer.vipLevel >= kFreeSuperDrawVipLevel)) return DrawOffer::Free;
    return drawer.keys >= keysPerDraw(kind) ? DrawOffer::WithKeys : DrawOffer::BuyKeys;
}

}  // namespace game
