#pragma once

#include "shell/kit/SideScreen.h"

namespace game {

/// The players with the most medals. The ranking is fetched on the first visit, and then kept by `Hero`.
class HeroRankingLayer final : public SideScreen {
public:
    HeroRankingLayer();

private:
    void rankSocketRequestCompleted(const Reply& reply);
    void initTableView();
};

}  // namespace game
