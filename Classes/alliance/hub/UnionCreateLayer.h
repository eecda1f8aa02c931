#pragma once

#include "alliance/UnionWidgets.h"
#include "shell/kit/Choices.h"
#include "shell/kit/Layer.h"

namespace game {

/// The hub's form for founding an alliance. A name, an oath or a price that will not do is explained and not sent; what
/// was typed stays. On success the connection fills the model, which closes the hub.
class UnionCreateLayer final : public Layer {
public:
    explicit UnionCreateLayer(Size size);

private:
    void initNameUI(Node& section);
    void initJoinUI(Node& section);
    void initResUI(Node& section);

    /// Both tell the player what is wrong.
    bool checkTexts() const;
    bool checkPrice() const;
    void createItemCallback();

    EditBox* name_ = nullptr;
    TextArea* oath_ = nullptr;
    ui::RadioGroup joinType_;
    ui::RadioGroup payment_;
};

}  // namespace game
