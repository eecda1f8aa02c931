/*
 * Asks whether to leave the game, either through the asker stored by setAsker or, when there is
 * none, by a dialog added to the director's scene. The dialog is a veil over the whole design
 * area, with a sheet that holds the question and two buttons. Cancelling removes the dialog;
 * confirming tells the director to quit.
 */
#include "host/ExitDialog.h"

#include <limits>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace host {
namespace {

using namespace engine;

constexpr Color kVeil{0, 0, 0, 170};
constexpr Color kSheet{38, 43, 46};
constexpr Color kConfirmFace{74, 124, 44};
constexpr Color kCancelFace{70, 78, 83};
constexpr Size kSheetSize{480, 220};
constexpr Size kButtonSize{200, 56};
constexpr float kMargin = 26;

// Given no pictures, the button gets its look from a coloured box and its size by hand. The
// caption is fitted to 200 - 26 = 174 units.
NodePtr makeButton(std::string_view caption, Color face, std::function<void()> onClick) {
    auto button = std::make_unique<Button>(Button::Faces{}, std::move(onClick));
    button->setSize(kButtonSize);
    button->add(std::make_unique<ColorBox>(face, kButtonSize));
    button->add(std::make_unique<Label>(std::string(caption), font(22).fitted(kButtonSize.width - kMargin)),
                centered());
    return button;
}

ExitDialog::Asker& asker() {
    static ExitDialog::Asker asker;
    return asker;
}

}  // namespace

void ExitDialog::setAsker(Asker asker) {
    // The parameter hides the function of the same name, hence the qualified call.
    host::asker() = std::move(asker);
}

void ExitDialog::open(std::string_view question, std::string_view confirm, std::string_view cancel) {
    // The asker gets strings of its own, since the views may not outlive this call.
    if (asker()) return asker()(std::string(question), std::string(confirm), std::string(cancel));
    Director::get().scene().add(std::make_unique<ExitDialog>(question, confirm, cancel),
                                atZ(std::numeric_limits<int>::max()).named("exitDialog"));
}

ExitDialog::ExitDialog(std::string_view question, std::string_view confirm, std::string_view cancel)
    : ColorBox(kVeil, Director::get().designSize()) {
    const auto dismiss = [this] { remove(); };
    swallowTouches();
    onBackKey(dismiss);

    auto& sheet = add(std::make_unique<ColorBox>(kSheet, kSheetSize), centered());
    const TextStyle style = font(26).wrapped(kSheetSize.width - 2 * kMargin, Align::Center);
    sheet.add(std::make_unique<Label>(std::string(question), style), at(0.5f, 0.68f));
    // Two margins and two buttons take 52 + 400 of the sheet's 480 units, which leaves 28 between
    // the buttons.
    sheet.add(makeButton(cancel, kCancelFace, dismiss), inside(Anchor::BottomLeft, {kMargin, kMargin}));
    sheet.add(makeButton(confirm, kConfirmFace, [] { Director::get().quit(); }),
              inside(Anchor::BottomRight, {kMargin, kMargin}));
}

}  // namespace host
