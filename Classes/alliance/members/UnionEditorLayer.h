#pragma once

#include "alliance/UnionWidgets.h"
#include "shell/kit/Choices.h"
#include "shell/kit/FramedScreen.h"

namespace game {

/// An officer's form for the alliance's join rules, notice and oath. The two limits are kept in range as they are
/// typed; the texts are sent as they stand. A refused save leaves the form as it is.
class UnionEditorLayer final : public FramedScreen {
public:
    UnionEditorLayer();

private:
    /// Adds a caption, and returns where the controls beside it start.
    Placement addCaption(std::string_view key, float shareY);
    /// Adds a check box and the number that it enables, 0 to `most`.
    EditBox& addLimit(std::string_view captionKey, std::int64_t limit, int most, const Placement& placement);

    void saveItemCallback();
    void saveSocketRequested(const Reply& reply);

    ui::RadioGroup joinType_;
    EditBox* levelLimit_;
    EditBox* powerLimit_;
    TextArea* notice_;
    TextArea* oath_;
};

}  // namespace game
