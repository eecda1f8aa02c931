/*
 * Measures and builds the parts that the production lists share, so that their rows line up.
 */
#include "production/ProductRows.h"

#include "shell/kit/Icons.h"

namespace game::productRows {

Size listSize(Size pane) {
    return {GeneralMethod::getSizeFromImage(kPicture).width, 0.96f * pane.height};
}

std::string monsterIcon(int type, int level) {
    return fmt::format("army{}-{}.png", type, level);
}

Label& addHeading(Node& row, std::string_view picture, std::string title, float fontSize, float titleWidth) {
    // Centred in the margin left of the texts, at 92 / 2 = 46.
    row.add(ui::icon(picture), atPoint(kTextLeft / 2, row.height() / 2).scaled(0.84f));
    return row.add(ui::label(std::move(title), font(fontSize).shadowed({1, -1}).fitted(titleWidth)),
                   atPoint(kTextLeft, kUpperLine, Anchor::Left));
}

Placement buttonSlot(int slot) {
    // Measured from the right edge to the button: slot 0 lies 46 inside, slot 1 lies 46 + 74 = 120
    // inside.
    return at(1, 0.5f).offset(-46 - 74 * static_cast<float>(slot), 0);
}

void setEmptyNotice(Node& pane, std::string text) {
    // The old notice goes first, so repeated calls never stack two texts.
    pane.removeChild("my_label");
    if (text.empty()) return;
    const TextStyle style = font(30).colored(color::kSteel).wrapped(0.85f * pane.width(), Align::Center);
    pane.add(ui::label(std::move(text), style), centered().named("my_label"));
}

}  // namespace game::productRows
