#pragma once

#include "engine/widgets/ListView.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"

namespace game {

struct GeneCopyStruct;

/// The gene screen's dungeon tab: the stages with their stars, the paid reset and the sweep. The first visit after a
/// login fetches the progress.
class GeneCopyLayer final : public Layer {
public:
    explicit GeneCopyLayer(Size size);

private:
    void copyDataSocketRequestCompleted(const Reply& reply);
    void initLayerUI();
    void initScrollViewCell();
    NodePtr createGeneCopySpr(const GeneCopyStruct& stage);
    void showResetsLeft();

    void copyResetItemCallback();
    void resetSocketRequestCompleted(const Reply& reply);
    void sweepItemCallback();
    void sweepSocketRequestCompleted(const Reply& reply);

    Node* bar_;
    ListView* list_ = nullptr;
    ui::Button* reset_ = nullptr;
    ui::Button* sweep_ = nullptr;
};

}  // namespace game
