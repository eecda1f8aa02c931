#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Button;
class Picture;

/// How a button shares a touch with what lies behind it. Whatever the rule, the scroll views around a button can be
/// dragged by it, and that cancels the press.
struct PressRule {
    Claim claim = Claim::Swallow;
    /// No click when the finger is lifted more than `Button::kDragDistance` world points from where it came down.
    bool cancelsOnDrag = false;
    /// The button stays pressed, and is clicked, even when the finger slides off it.
    bool holdsOn = false;
};

/// A group of buttons that follow one rule and are switched off together, and of which one at a time is pressed.
/// Buttons need no menu otherwise.
class Menu : public Node {
public:
    using Node::Node;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    virtual PressRule pressRule() const { return {}; }
    /// Whether the buttons may take this touch at all.
    virtual bool accepts(const Touch&) const { return enabled_; }

private:
    friend class Button;

    Weak<Button> lastPressed_;
    bool enabled_ = true;
};

/// A picture that is clicked by a touch that begins and ends on it. A button that is disabled, not shown or clipped
/// away at the touch takes no touch. Children are drawn over the picture; `setSize` stretches it like a nine-slice.
class Button : public Node {
public:
    /// The pictures of the three states. Without one of its own, pressed is the normal picture brightened and disabled
    /// is the normal picture in grey. Without any picture the button is an invisible touch area.
    struct Faces {
        std::string normal;
        std::string pressed;
        std::string disabled;
    };

    static constexpr float kDragDistance = 5;

    Button(Faces faces, std::function<void()> onClick);
    ~Button() override;

    const Faces& faces() const { return faces_; }
    /// Keeps the size.
    void setFaces(Faces faces);
    /// The picture of the present state.
    const std::string& picture() const;
    void setOnClick(std::function<void()> onClick);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }

    /// Clicks the button as a finger would; nothing when it is disabled.
    void click();

protected:
    /// That of the nearest menu around the button, else the default.
    virtual PressRule pressRule() const;
    /// Runs the callback, which may replace itself or remove the button.
    virtual void onClicked();
    /// Enabled or pressed has changed.
    virtual void onStateChanged() {}
    void draw(Renderer& renderer) override;

private:
    Claim touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void endPress();
    bool isBeingScrolled() const;
    void setPressed(bool pressed);
    void showFace();

    Faces faces_;
    std::function<void()> onClick_;
    std::shared_ptr<const Picture> face_;
    /// The finger that is on the button, or has slid off it and may come back.
    std::optional<int> finger_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
