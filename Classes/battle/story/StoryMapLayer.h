#pragma once

#include <vector>

#include "shell/kit/Buttons.h"
#include "shell/kit/FullScreen.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The wide map of the story campaign: a button for each chapter of "MapBtnPosition.plist", a marker on the one that
/// the player is working on, and the strip of story buffs. A chapter opens once the one before it is finished.
class StoryMapLayer final : public FullScreen {
public:
    static StoryMapLayer* getInstance() { return Live<StoryMapLayer>::get(); }

    StoryMapLayer();

    /// After a won fight. A chapter that is not on the map is ignored.
    void updateUI(int chapter);
    void updateBuff();
    /// Opens the levels of the chapter that the player is working on.
    void taskToMapLayer();

private:
    struct Chapter {
        std::string titleKey;
        ui::Button* button;
        Label* stars;
    };

    int chapterCount() const { return static_cast<int>(chapters_.size()); }
    void addChapter(const Json& entry);
    void showStars(int chapter);
    void addAnimation(int chapter);
    void settleScroll(int chapter);
    void goSmallMapLayerBtn(int chapter);
    void goSmallMapLayer(int chapter);

    Live<StoryMapLayer> live_{this};
    ScrollView* map_;
    Node* topBar_;
    std::vector<Chapter> chapters_;
    Weak<Node> marker_;
};

}  // namespace game
