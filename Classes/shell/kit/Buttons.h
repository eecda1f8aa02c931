#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "shell/kit/Palette.h"

namespace game::ui {

/// The game's button: it plays the click, brightens while pressed, turns grey when disabled, keeps its caption inside
/// its picture in every language, and inside a scroll view is not clicked by a drag.
class Button : public engine::Button {
public:
    static constexpr TextStyle kCaptionStyle = font(24).outlined(2);

    /// The width that a caption of this width needs to be set at its full size, its margins included.
    static float widthToHold(float captionWidth);
    /// The part of a button of this size that its words keep to: clear of the rim at both sides, and within the
    /// middle band of its height. For buttons that set words of their own beside or instead of the caption.
    static Rect captionBand(Size size);

    Button(Faces faces, std::function<void()> onClick);

    /// The caption is a label named "label". Without a style it keeps the one it has.
    Button& setCaption(std::string text);
    Button& setCaption(std::string text, const TextStyle& style);
    /// Null until there is a caption.
    Label* caption() const { return caption_; }
    /// Shows a small picture and an amount, such as a price in gems, after the caption.
    Button& setPrice(std::string_view icon, std::string amount);
    /// For the few buttons that make no sound.
    Button& setSilent();

protected:
    PressRule pressRule() const override;
    void onClicked() override;
    void onResized() override;

private:
    /// The room that a button of this width leaves its caption and price between the margins.
    static float captionRoom(float width);
    void layOutCaption();

    Label* caption_ = nullptr;
    Node* price_ = nullptr;
    TextStyle captionStyle_ = kCaptionStyle;
    bool silent_ = false;
};

std::unique_ptr<Button> button(std::string picture, std::function<void()> onClick);
std::unique_ptr<Button> button(std::string picture, std::string caption, std::function<void()> onClick,
                               const TextStyle& style = Button::kCaptionStyle);
/// With pictures of its own for the pressed or the disabled state.
std::unique_ptr<Button> button(Button::Faces faces, std::string caption, std::function<void()> onClick,
                               const TextStyle& style = Button::kCaptionStyle);
/// An invisible button of a given size.
std::unique_ptr<Button> touchArea(Size size, std::function<void()> onClick);

/// The state of a reward, as the server numbers it.
enum class ClaimState { Locked = 1, Receivable = 2, Received = 3 };

/// The button that claims a reward: enabled only while the reward is receivable.
class ClaimButton final : public Button {
public:
    explicit ClaimButton(std::function<void()> onClaim,
                         Faces faces = {.normal = "hdbn01.png", .disabled = "hdbn02.png"});

    /// An unknown state counts as locked.
    void setState(ClaimState state);
};

std::unique_ptr<ClaimButton> claimButton(ClaimState state, std::function<void()> onClaim);

}  // namespace game::ui
