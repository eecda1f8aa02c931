#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// A popup with a table of light rows, which may be none.
class ListPopup : public Popup {
protected:
    explicit ListPopup(std::string title);

    /// The table reaches from the panel's bottom up to `top`, a share of its height. With no rows, a line in its
    /// middle says that there is nothing.
    void initScrollView(float top, int count, std::function<void(Node& row, int index)> fill);
    float rowWidth() const { return 0.93f * panel().width(); }
};

}  // namespace game
