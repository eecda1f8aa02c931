#pragma once

#include <memory>
#include <string>

#include "engine/scene/Director.h"

namespace engine {

struct Image;

/// How a frame is shown on a surface of another size: scaled by `scale` as far as it fits whole, and centred, with
/// bars on the two sides or above and below. `origin` is its corner in the surface's pixels, from either edge.
struct Letterbox {
    Vec2 origin;
    float scale = 1;

    static Letterbox fit(Size frame, Size surface);
    /// A pixel of the surface to one of the frame, counted from the same corner.
    Vec2 toFrame(Vec2 pixel) const { return (pixel - origin) / scale; }
};

/// The desktop window and its GL context. It turns the mouse into a finger, the wheel into a pinch, Escape into the
/// back key, Return into the confirming key, typing into the focused edit box's text and minimising into the
/// background. The player may resize or maximise it: the frame keeps the size that the window opened with, and is
/// scaled into the window, so that the scene looks the same and a click lands where it is seen.
class Window {
    /// Keeps the constructor to `open`.
    struct Key {
        explicit Key() = default;
    };

public:
    struct Options {
        std::string title;
        Size size{1136, 640};
        /// Draws with no display, for screenshots.
        bool offscreen = false;
    };

    /// Sets the director's frame size. Null, with the reason in `error`, when there is no display or no GL.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    explicit Window(Key);
    ~Window();

    /// Hands the pending events to the director and the application; closing the window is `Director::quit`.
    void pumpEvents(Application& application);
    /// Draws the scene and shows it.
    void present();
    /// Draws the scene into memory.
    Image capture();
    /// Draws the scene into a PNG file.
    bool saveScreenshot(const std::string& path);
    /// As if the player had dragged the window's border to this size, in the desktop's units.
    void resize(Size size);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
