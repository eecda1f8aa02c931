/*
 * Shows how many characters an edit box still takes, by wrapping the box's change handler.
 */
#include "social/LengthLeft.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/widgets/EditBox.h"
#include "shell/kit/Kit.h"

namespace game {

Label& addLengthLeft(Node& parent, EditBox& box, const Placement& placement) {
    Label& label = parent.add(ui::label({}, font(16).colored(color::kSteel)), placement);
    showLengthLeft(label, box);
    // The handler set earlier is moved into the new one and still runs, after the label. Label and
    // box are held by reference and must outlive the handler.
    box.onChange = [&label, &box, typed = std::move(box.onChange)](const std::string& text) {
        showLengthLeft(label, box);
        if (typed) typed(text);
    };
    return label;
}

void showLengthLeft(Label& label, const EditBox& box) {
    const int left = std::max(0, box.options().maxLength - utf8::length(box.text()));
    label.setText(tr("L_sykz", {{"num", left}}));
}

}  // namespace game
