#pragma once

#include <optional>
#include <vector>

#include "alliance/rules/UnionRecords.h"
#include "shell/kit/Layer.h"
#include "shell/kit/Lists.h"

namespace game {

/// The hub's tab with the ranking of the alliances, headed by the player's own, or with the result of a search. The
/// ranking is downloaded once; when that fails the list shows what the model holds. A long ranking is taken into the
/// model a slice a frame while this is open: its first rows show at once, and the rest once the last has come.
///
/// Rows are shown from the model where they lie, and only those in view are made. The own alliance's row follows its
/// members as they join and leave.
class UnionListLayer final : public Layer {
public:
    explicit UnionListLayer(Size size);

private:
    enum class Listing { Ranking, Joinable, Found };

    void showRanking();
    void showJoinable();
    /// Says so when nothing was found.
    void showFound();
    /// Shows the chosen list, after the first slice of a ranking that is arriving; the rest is read a slice a frame
    /// and shown once it has all come.
    void showList();

    int shownCount() const;
    const UnionStruct& shownAt(int index) const;

    NodePtr createUnionSpr(const UnionStruct& alliance);
    void unionCheckItemCallback(int id);

    Listing listing_ = Listing::Ranking;
    /// The own alliance, which heads the ranking for a member.
    std::optional<UnionStruct> own_;
    /// The own alliance's row of the downloaded ranking, with the pinned row's count and power.
    mutable UnionStruct ownRanked_;
    /// The places in the ranking of the alliances that are not full.
    std::vector<std::size_t> joinable_;
    TableView* table_;
    Label* nothingFound_;
};

}  // namespace game
