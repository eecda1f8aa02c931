#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// The arena's top board. It asks once, when it is made, and stays empty if the server refuses.
class RankLayer final : public Layer {
public:
    explicit RankLayer(Size size);

private:
    void backSocketChallengData(const Reply& reply);
    void addTagBar();
    void showScrollConetent();
};

}  // namespace game
