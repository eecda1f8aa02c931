#pragma once

#include "shell/kit/FramedScreen.h"
#include "shell/kit/UnfoldingList.h"
#include "shell/rules/Countdowns.h"

namespace game {

/// The list of timed boosts, the running ones first. A row unfolds into the items that start its boost.
class GainInfoLayer final : public FramedScreen {
public:
    static GainInfoLayer* getInstance() { return Live<GainInfoLayer>::get(); }

    GainInfoLayer();

    /// At once, without the slide.
    void close() override { remove(); }
    /// Builds every row anew, folded.
    void initListViewItem();

private:
    void createGain(GainType kind);
    void addTimeUI(Node& row, GainType kind);
    void updateTime();

    Live<GainInfoLayer> live_{this};
    ui::UnfoldingList* listView_;
    /// The boosts that are shown as running.
    std::vector<GainType> running_;
};

}  // namespace game
