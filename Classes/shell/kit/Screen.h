#pragma once

#include "shell/kit/Layer.h"

namespace game {

/// A modal layer that lies exactly on the visible area, so `at(0.5f, 0.5f)` is the middle of the window at every frame
/// size. It belongs in the running scene (see `present`) or in another screen.
class Screen : public Layer {
public:
    Screen();

    /// What the close button does. Override it to add to that.
    virtual void close();

protected:
    void onAttached() override;
    /// Darkens what is behind the screen.
    void dim(std::uint8_t alpha);
    /// Where the screen's bottom-left corner belongs in its parent.
    Vec2 restingPosition() const;
};

Node& runningScene();

/// Opens a screen: adds it to the running scene.
template <class T>
T& present(std::unique_ptr<T> screen, int zOrder) {
    return runningScene().add(std::move(screen), atZ(zOrder));
}

template <class T, class... Arguments>
T& present(int zOrder, Arguments&&... arguments) {
    return present(std::make_unique<T>(std::forward<Arguments>(arguments)...), zOrder);
}

}  // namespace game
