#pragma once

#include "shell/kit/Popup.h"

namespace game {

struct UnionGarrisionStruct;

/// One ally's garrison: its army and, once it has arrived, the buttons that make it the defender or send it home. A
/// choice shows at once, and goes back if it is refused. Slots that the army lacks are empty.
class UnionArmyDetailLayer final : public Popup {
public:
    static UnionArmyDetailLayer* getInstance() { return Live<UnionArmyDetailLayer>::get(); }

    explicit UnionArmyDetailLayer(const UnionGarrisionStruct& garrison);

    void updateTime();
    /// Reads the state and the flag again. The buttons of a garrison that has gone stay as they are.
    void updateItemStatus();
    /// Closes the popup if it shows that garrison.
    void closeLayer(int id);

private:
    void showChosen(bool chosen);
    void toogleItemCallback();
    void backItemCallback();

    Live<UnionArmyDetailLayer> live_{this};
    int id_;
    bool chosen_ = false;
    Label* time_;
    ui::Button* toggle_;
    ui::Button* back_;
};

}  // namespace game
