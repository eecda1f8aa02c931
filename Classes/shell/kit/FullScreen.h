#pragma once

#include "shell/kit/Screen.h"

namespace game {

/// How a full screen comes and goes.
enum class Transition { Slide, None };

/// An opaque screen that slides up over the map. While it is in place, the map, the HUD and any screen behind it are
/// neither drawn nor touched; they are back as soon as it starts to leave.
class FullScreen : public Screen {
public:
    static constexpr float kSlideSeconds = 0.2f;

    /// The background picture is centred; empty for a screen that paints its own.
    explicit FullScreen(std::string_view background, Transition transition = Transition::Slide);

    /// Slides the screen down and removes it. A second call does nothing.
    void close() override;
    bool isClosing() const { return closing_; }

protected:
    void onAttached() override;
    /// The slide has ended.
    virtual void onArrived() {}

private:
    void arrive();
    void layerSlideLeave();

    Transition transition_;
    bool closing_ = false;
};

}  // namespace game
