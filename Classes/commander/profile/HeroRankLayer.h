#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// The medal ranks, a page each: what one requires and what it grants. It opens on the player's own.
class HeroRankLayer final : public Popup {
public:
    HeroRankLayer();

private:
    void addSummary();
    void initPageView();
};

}  // namespace game
