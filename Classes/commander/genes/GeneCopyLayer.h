#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"

namespace game {

struct GeneCopyStruct;

/// The gene screen's dungeon tab: the stages with their stars, the paid reset and the sweep. The first visit after a
/// login fetches the progress. A reset's reply is taken by `receiveGeneCopyReset`, open or not.
class GeneCopyLayer final : public Layer {
public:
    static GeneCopyLayer* getInstance() { return Live<GeneCopyLayer>::get(); }

    explicit GeneCopyLayer(Size size);

    /// The stages have been reset.
    void showReset();

private:
    void copyDataSocketRequestCompleted(const Reply& reply);
    void initLayerUI();
    void initScrollViewCell();
    NodePtr createGeneCopySpr(const GeneCopyStruct& stage);
    void showResetsLeft();

    void copyResetItemCallback();
    void sweepItemCallback();
    void sweepSocketRequestCompleted(const Reply& reply);

    Live<GeneCopyLayer> live_{this};
    Node* bar_;
    ListView* list_ = nullptr;
    ui::Button* reset_ = nullptr;
    ui::Button* sweep_ = nullptr;
};

}  // namespace game
