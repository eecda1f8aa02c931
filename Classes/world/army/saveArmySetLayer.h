#pragma once

#include "shell/kit/Popup.h"
#include "world/rules/Army.h"

namespace game {

/// Saves the army as one of four formations, or loads one. Each VIP level opens one more; one that was saved stays
/// usable. An army without monsters is not saved, and the player is told so; a save says whether it was written.
class saveArmySetLayer final : public Popup {
public:
    using OnLoad = std::function<void(const ArmyForm&)>;

    saveArmySetLayer(const ArmyForm& army, OnLoad onLoad);

private:
    void onAttached() override;
    NodePtr createRow(int index, float width);
    void saveBtn(int index);
    NodePtr createButton(std::string picture, std::string_view captionKey, std::function<void()> action);

    ArmyForm army_;
    OnLoad onLoad_;
};

}  // namespace game
