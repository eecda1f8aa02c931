#pragma once

#include "engine/widgets/ListView.h"
#include "production/rules/PlayerMonsterStruct.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"

namespace game {

/// The cure tab of the troops hubs: wounded monsters become healthy again, all at once or a kind at a time, for gems
/// or for infect. It follows the monster model by itself. A cure that the server accepts takes effect even if the
/// pane has gone by then.
class CureTroopsLayer final : public Layer {
public:
    explicit CureTroopsLayer(Size size);

    void updateDataUI();

private:
    void updateCureAllLabel();
    static NodePtr createCureSpr(const PlayerMonsterStruct& stack);

    Live<CureTroopsLayer> live_{this};
    ListView* list_;
    /// Holds the two cure-all buttons.
    Node* cureAll_;
};

}  // namespace game
