#pragma once

#include "engine/scene/Director.h"

namespace game {

/// The library's entry: starts the game, and keeps the music, the drawing and the countdowns right across a stay in the
/// background. Whoever runs the frames makes the one instance, on the thread that runs them.
class AppDelegate final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace game

/// Schedules the local notifications for the running countdowns. Any thread: called from another than the engine's, it
/// is carried over to the next frame, unless the game returns to the foreground first. Java calls it as
/// `NativeHelper.addNotification()`.
extern "C" void addNotification();
