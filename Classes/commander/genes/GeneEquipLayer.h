#pragma once

#include <functional>
#include <vector>

#include "shell/kit/Layer.h"

namespace game {

class PagedScrollView;

/// The gene screen's first tab: a page of eight slots for each monster type, and what the shown type's genes add up to.
/// It is empty until the inventory has been loaded.
class GeneEquipLayer final : public Layer {
public:
    /// `showTipCount` hears how many empty slots a gene of the warehouse could fill.
    GeneEquipLayer(Size size, std::function<void(int count)> showTipCount);

    static GeneEquipLayer* getInstance() { return Live<GeneEquipLayer>::get(); }

    /// Builds the pages, once.
    void initEquipUI();
    /// Redraws every slot from the model.
    void updateEquipItemUI();
    /// Rewrites the bonuses of the monster type in view.
    void initProperty();

private:
    struct Slot {
        int type;
        int useFor;
        /// Holds the gene's picture, the red point or the lock.
        Node* content;
    };

    void createMonsterEquipBG(Node& page, int monsterType);
    void equipItemCallback(int type, int useFor);

    Live<GeneEquipLayer> live_{this};
    std::function<void(int)> showTipCount_;
    std::vector<Slot> slots_;
    PagedScrollView* pages_ = nullptr;
    Node* bonuses_ = nullptr;
};

}  // namespace game
