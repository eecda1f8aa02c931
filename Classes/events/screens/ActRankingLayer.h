#pragma once

#include "events/rules/Activity.h"
#include "shell/kit/Layer.h"

namespace game {

/// The leaderboard of a ranking event, under the player's own line if the player is ranked. It asks the server once,
/// and stays empty until that succeeds.
class ActRankingLayer final : public Layer {
public:
    ActRankingLayer(Size size, ActivityId id);

private:
    struct RankData {
        int rank;
        std::string name;
        int level;
        /// Battle power or stars.
        std::int64_t value;
    };

    bool ranksStars() const { return id_ == ActivityId::PveRank; }

    void ReturnRankingData(const Reply& reply);
    void initUI(bool hasOwnLine);
    void initTableView(int firstLine, float top);
    NodePtr createRankSpr(int index) const;
    Size getCellSize(int index) const;

    ActivityId id_;
    std::vector<RankData> lines_;
};

}  // namespace game
