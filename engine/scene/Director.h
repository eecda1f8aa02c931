#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

struct DrawList;

/// The root of what is on screen: a node as large as the design resolution.
class Scene : public Node {
public:
    Scene();
};

/// Runs the frame: holds the scene, fits the design resolution to the window, hands out input. It needs no window
/// until `draw` is called, so tests drive it bare. Main thread only.
class Director {
public:
    static Director& get();
    ~Director();

    /// The design resolution is scaled to fill the frame with no border, and what sticks out is cut off evenly.
    void setDesignSize(Size size);
    Size designSize() const;
    /// The window, in pixels. Both sizes are 1136 x 640 until set.
    void setFrameSize(Size pixels);
    Size frameSize() const;
    /// The part of the design resolution that the window shows.
    Rect visibleRect() const;
    /// From window pixels, counted from the top left, to world coordinates.
    Vec2 frameToWorld(Vec2 pixel) const;

    void setFramesPerSecond(int rate);
    int framesPerSecond() const;
    /// Stopped while the app is in the background: `update` and `draw` then do nothing.
    void setAnimating(bool animating);
    bool isAnimating() const;
    /// Asks whoever runs the frames to end the program.
    void quit();
    bool wantsToQuit() const;

    /// The running scene; an empty one until the first is given.
    Scene& scene();
    /// Takes effect at once; the old scene lapses and is destroyed at the end of the frame.
    Scene& replaceScene(std::unique_ptr<Scene> scene);

    /// One frame of time: `Scheduler::main()`, then the scene's actions and timers, then the destruction of what was
    /// removed. Every two seconds at most, what that freed inside the heap goes back to the system.
    void update(float seconds);
    /// Needs a current GL context (see `Window`).
    void draw();
    /// The first half of `draw`: walks the scene and lists its quads. Valid until the next call.
    const DrawList& record();

    void touchBegan(int id, Vec2 world);
    void touchMoved(int id, Vec2 world);
    void touchEnded(int id, Vec2 world);
    void cancelTouches();
    /// Turns the mouse wheel: it zooms the view under the pointer like a pinch, or scrolls one that does not zoom.
    void wheel(Vec2 world, float notches);
    /// While off, a second finger is ignored.
    void setMultiTouch(bool enabled);
    void backKey();
    /// Return, when no edit box has the focus.
    void confirmKey();
    /// The space bar, when no edit box has the focus: it confirms only where that moves a story on.
    void spaceKey();
    /// The frontmost shown node that answers the back or the confirming key: the dialog in front, or null.
    Node* dialogInFront() const;

    /// Destroys the scene and returns to the settings of a new director: between tests, and before the program ends.
    void reset();

private:
    Director();

    struct State;
    std::unique_ptr<State> state_;
};

/// The launch and life-cycle hooks of a program.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
