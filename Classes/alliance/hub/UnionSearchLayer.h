#pragma once

#include "engine/widgets/EditBox.h"
#include "shell/kit/Popup.h"

namespace game {

/// Asks which alliance to look for. An empty text brings the ranking back; a refused search leaves the popup open.
class UnionSearchLayer final : public Popup {
public:
    UnionSearchLayer();

private:
    void unionSearchItemCallback();
    void searchSocketRequested(const Reply& reply);

    EditBox* condition_;
};

}  // namespace game
