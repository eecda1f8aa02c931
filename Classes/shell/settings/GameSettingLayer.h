#pragma once

#include "shell/kit/FramedScreen.h"

namespace game {

/// The player's switches, and everything to do with the account, the server and the language.
class GameSettingLayer final : public FramedScreen {
public:
    static GameSettingLayer* getInstance() { return Live<GameSettingLayer>::get(); }

    GameSettingLayer();

    /// Offers a visitor the binding, and a bound account the change of password.
    void updateButtonDisplay();

private:
    void createSelectBox(int row, std::string caption, bool on, std::function<void(bool)> onChange);
    ui::Button& addButton(int column, int row, std::string caption, std::function<void()> onClick);

    Live<GameSettingLayer> live_{this};
    Node* bindButton_;
    Node* passwordButton_;
};

}  // namespace game
