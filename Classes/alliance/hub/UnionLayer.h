#pragma once

#include "shell/kit/SideScreen.h"

namespace game {

/// The alliance hub. A member gets the own alliance, its functions and the list of alliances; anyone else the list and
/// the form for founding one. Joining or leaving closes it, and with it every screen that was opened over it.
class UnionLayer final : public SideScreen {
public:
    static UnionLayer* getInstance() { return Live<UnionLayer>::get(); }

    UnionLayer();

    /// Does nothing for a member.
    void jumpToCreateLayer();

private:
    Live<UnionLayer> live_{this};
    ui::Button* createTab_ = nullptr;
};

/// Opens a screen as part of the hub, so that it goes when the player is no longer a member. Nothing happens while the
/// hub is closed.
template <class T, class... Arguments>
void openOverHub(int zOrder, Arguments&&... arguments) {
    if (UnionLayer* hub = UnionLayer::getInstance())
        hub->add(std::make_unique<T>(std::forward<Arguments>(arguments)...), atZ(zOrder));
}

}  // namespace game
