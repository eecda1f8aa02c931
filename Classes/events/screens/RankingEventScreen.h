#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// An event that ranks the players and then pays the best: one tab explains it and claims the reward, the other shows
/// the ranking, which is fetched when that tab is first chosen.
class RankingEventScreen : public EventScreen {
protected:
    /// What tells one ranking event from the other.
    struct Contest;

    explicit RankingEventScreen(const Contest& contest);

private:
    Node& initActExplainUI(const Contest& contest);
};

/// By battle power.
class ActBestKingLayer final : public RankingEventScreen {
public:
    ActBestKingLayer();
};

/// By the stars of the story campaign.
class ActPveRankLayer final : public RankingEventScreen {
public:
    ActPveRankLayer();
};

}  // namespace game
