#pragma once

#include "alliance/UnionScreen.h"
#include "shell/kit/Bars.h"

namespace game {

/// The alliance's technologies, each in a row that unfolds into its donations. Levels and bars follow the model; which
/// rows are locked is settled when the screen opens.
class UnionTechLayer final : public UnionScreen {
public:
    UnionTechLayer();

private:
    /// Of a technology that is unlocked and has levels.
    struct Gauge {
        int type;
        Label* level;
        ui::FillBar* bar;
    };

    void initListViewItem(Node& header, int type);
    void updateUI();

    std::vector<Gauge> gauges_;
};

}  // namespace game
