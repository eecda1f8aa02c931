#include "engine/scene/Director.h"

#include <algorithm>
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/actions/Timeline.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorkerThread.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

constexpr Size kDefaultSize{1136, 640};
/// Returning memory takes a millisecond or more, so it is done at most this often.
constexpr float kSecondsBetweenReturns = 2;

bool hasArea(Size size) {
    return size.width > 0 && size.height > 0;
}

/// Gives the system back the pages that freed memory holds within the heap, not only at its end. Pictures, labels and
/// screens of every size come and go, and the holes that they leave would otherwise stay resident. It takes time that
/// grows with what is given back, and holds the heap meanwhile, so it runs on a thread of its own and gives back the
/// heap's free top a slice at a time, letting the other threads allocate in between.
void returnFreedMemory() {
#if defined(__GLIBC__)
    constexpr std::size_t kSlice = std::size_t{2} << 20;
    for (std::size_t kept = mallinfo2().keepcost; kept > kSlice;) {
        kept -= kSlice;
        malloc_trim(kept);
    }
    malloc_trim(0);
#endif
}

}  // namespace

Scene::Scene() : Node(Director::get().designSize()) {}

struct Director::State {
    Stage& stage = Stage::get();
    TouchDispatcher touches;
    Renderer renderer;
    Size designSize = kDefaultSize;
    Size frameSize = kDefaultSize;
    int framesPerSecond = 60;
    bool animating = true;
    bool quitting = false;
    /// Nodes have been destroyed since memory was last returned.
    bool freed = false;
    float secondsToReturn = 0;
    WorkerThread returner;

    float pixelScale() const {
        return std::max(frameSize.width / designSize.width, frameSize.height / designSize.height);
    }
};

Director::Director() : state_(std::make_unique<State>()) {}
Director::~Director() = default;

Director& Director::get() {
    static Director director;
    return director;
}

void Director::setDesignSize(Size size) {
    if (!hasArea(size)) return;
    state_->designSize = size;
    scene().setSize(size);
}

Size Director::designSize() const {
    return state_->designSize;
}

void Director::setFrameSize(Size pixels) {
    if (hasArea(pixels)) state_->frameSize = pixels;
}

Size Director::frameSize() const {
    return state_->frameSize;
}

Rect Director::visibleRect() const {
    const float scale = state_->pixelScale();
    const Size visible{state_->frameSize.width / scale, state_->frameSize.height / scale};
    return {state_->designSize.center() - visible.center(), visible};
}

Vec2 Director::frameToWorld(Vec2 pixel) const {
    return visibleRect().origin + Vec2{pixel.x, state_->frameSize.height - pixel.y} / state_->pixelScale();
}

void Director::setFramesPerSecond(int rate) {
    state_->framesPerSecond = std::max(rate, 1);
}

int Director::framesPerSecond() const {
    return state_->framesPerSecond;
}

void Director::setAnimating(bool animating) {
    state_->animating = animating;
}

bool Director::isAnimating() const {
    return state_->animating;
}

void Director::quit() {
    state_->quitting = true;
}

bool Director::wantsToQuit() const {
    return state_->quitting;
}

Scene& Director::scene() {
    if (!state_->stage.root()) state_->stage.setRoot(std::make_unique<Scene>());
    return static_cast<Scene&>(*state_->stage.root());
}

Scene& Director::replaceScene(std::unique_ptr<Scene> scene) {
    Scene& entering = *scene;
    state_->stage.setRoot(std::move(scene));
    return entering;
}

void Director::update(float seconds) {
    if (!state_->animating) return;
    Timeline::beginFrame();
    Scheduler::main().update(seconds);
    state_->stage.tick(seconds);
    state_->stage.layOut();
    state_->freed |= state_->stage.destroyRetired();
    state_->secondsToReturn -= seconds;
    if (state_->freed && state_->secondsToReturn <= 0 && state_->returner.isIdle()) {
        state_->returner.enqueue(returnFreedMemory);
        state_->freed = false;
        state_->secondsToReturn = kSecondsBetweenReturns;
    }
}

const DrawList& Director::record() {
    const float scale = state_->pixelScale();
    state_->stage.layOut();
    state_->renderer.begin(state_->frameSize, scale);
    state_->stage.render(state_->renderer, Affine::of(-visibleRect().origin * scale, 0, {scale, scale}));
    return state_->renderer.end();
}

void Director::draw() {
    if (Gpu* gpu = Gpu::current(); gpu && state_->animating) gpu->submit(record());
}

void Director::touchBegan(int id, Vec2 world) {
    state_->stage.layOut();
    state_->touches.begin(scene(), {.id = id, .location = world, .previous = world, .start = world});
}

void Director::touchMoved(int id, Vec2 world) {
    state_->touches.move(id, world);
}

void Director::touchEnded(int id, Vec2 world) {
    state_->touches.end(id, world);
}

void Director::cancelTouches() {
    state_->touches.cancelAll();
}

void Director::wheel(Vec2 world, float notches) {
    constexpr int kWheelId = -1;
    if (notches == 0) return;
    state_->stage.layOut();
    state_->touches.begin(scene(),
                          {.id = kWheelId, .location = world, .previous = world, .start = world, .wheel = notches});
    state_->touches.cancel(kWheelId);
}

void Director::setMultiTouch(bool enabled) {
    state_->touches.setMultiTouch(enabled);
}

void Director::backKey() {
    if (EditBox* box = EditBox::focused()) return box->endEditing();
    state_->stage.backKey();
}

void Director::confirmKey() {
    state_->stage.confirmKey(false);
}

void Director::spaceKey() {
    state_->stage.confirmKey(true);
}

Node* Director::dialogInFront() const {
    return state_->stage.dialogInFront();
}

void Director::reset() {
    state_->stage.setRoot(nullptr);
    state_->stage.destroyRetired();
    state_ = std::make_unique<State>();
}

}  // namespace engine
