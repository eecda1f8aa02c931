#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/Popup.h"

namespace game {

struct UnionGarrisionStruct;

/// The allies' garrisons that stand in the player's base or are on their way to it: the five nearest. It closes when
/// the last one has gone.
class UnionArmyLayer final : public Popup {
public:
    static UnionArmyLayer* getInstance() { return Live<UnionArmyLayer>::get(); }

    UnionArmyLayer();

    void updateScrollView();
    void updateTime();

private:
    struct Status {
        int garrisonId;
        Label* label;
    };

    NodePtr createSpr(const UnionGarrisionStruct& garrison);

    Live<UnionArmyLayer> live_{this};
    Label* count_;
    ListView* list_;
    std::vector<Status> statuses_;
};

}  // namespace game
