#pragma once

#include <vector>

#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "shell/kit/LMenu.h"
#include "shell/kit/Layer.h"

namespace game::hud {

/// The bar of the game's main screens. Its buttons share the room that there is, and scroll when that is too little.
/// No touch on the bar reaches the map behind it.
class BottomMenu final : public Layer {
public:
    /// The buttons lie within `room` points from `left`. `onBadges` hears whether any of them has a count to show.
    BottomMenu(float left, float room, std::function<void(bool any)> onBadges);

    void setEnabled(bool enabled) { menu_->setEnabled(enabled); }
    void setScrollable(bool scrollable) { bottomScrollView_->setTouchEnabled(scrollable); }
    Node& storyButton() const { return *bottomItems_.front(); }

private:
    struct Entry;
    static const Entry kEntries[];

    void addItem(const Entry& entry);
    void bottomItemCallback(const Entry& entry);
    /// Shows the buttons that the player's level has opened.
    void layOut();
    void updataGeneBtn();
    void updateMainButtonIcon();

    Live<BottomMenu> live_{this};
    std::function<void(bool)> onBadges_;
    ScrollView* bottomScrollView_;
    LMenu* menu_;
    /// One for each entry, shown or not.
    std::vector<Node*> bottomItems_;
    /// The caption of each of those buttons.
    std::vector<Label*> captions_;
};

}  // namespace game::hud
