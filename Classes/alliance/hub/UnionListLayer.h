#pragma once

#include "alliance/rules/UnionRecords.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Lists.h"

namespace game {

/// The hub's tab with the ranking of the alliances, headed by the player's own, or with the result of a search. The
/// ranking is downloaded once; when that fails the list shows what the model holds.
class UnionListLayer final : public Layer {
public:
    explicit UnionListLayer(Size size);

private:
    void showRanking();
    void showJoinable();
    /// Says so when nothing was found.
    void showFound(std::vector<UnionStruct> alliances);

    NodePtr createUnionSpr(const UnionStruct& alliance);
    void unionCheckItemCallback(int id);

    std::vector<UnionStruct> shown_;
    TableView* table_;
    Label* nothingFound_;
};

}  // namespace game
