#pragma once

#include <memory>
#include <string>

#include "engine/scene/Director.h"

namespace engine {

struct Image;

/// The desktop window and its GL context. It turns the mouse into a finger, the wheel into a pinch, Escape into the
/// back key, typing into the focused edit box's text and minimising into the background.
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

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
