/*
 * Slides a screen in from one main-layer step away and out the same way. Attaching starts the
 * move, and its last step makes the screen cover its siblings; closing lifts that cover before the
 * screen moves off.
 */
#include "shell/kit/FullScreen.h"

#include "shell/kit/VisibleRect.h"
#include "shell/kit/Widgets.h"

namespace game {
namespace {

constexpr int kSlideTag = 9001;

}  // namespace

FullScreen::FullScreen(std::string_view background, Transition transition) : transition_(transition) {
    if (!background.empty()) add(ui::picture(background), centered().z(-10));
    setClipsChildren(true);
}

void FullScreen::onAttached() {
    Screen::onAttached();
    const Action arrival = act::call([this] { arrive(); });
    if (transition_ == Transition::None) return run(arrival, kSlideTag);
    setPosition(restingPosition() - VisibleRect::MainLayerMove());
    run({act::moveTo(kSlideSeconds, restingPosition()), arrival}, kSlideTag);
}

void FullScreen::arrive() {
    setCoversSiblings(true);
    onArrived();
}

void FullScreen::close() {
    // The flag is set and its old value tested in one step, so only the first call gets past here.
    if (std::exchange(closing_, true)) return;
    if (transition_ == Transition::None) return remove();
    layerSlideLeave();
}

void FullScreen::layerSlideLeave() {
    setCoversSiblings(false);
    // Its buttons are done: a second tap on the way out must not act again.
    add(ui::group(), atZ(z::kWaiting)).swallowTouches();
    // Ends an arrival still under way, whose last step would cover the siblings again.
    stopAction(kSlideTag);
    run({act::moveTo(kSlideSeconds, restingPosition() - VisibleRect::MainLayerMove()), act::remove()}, kSlideTag);
}

}  // namespace game
