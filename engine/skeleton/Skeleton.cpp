/*
 * Plays a rig's animations over time and draws the resulting figure. `play` and `queue` lead to
 * `start`, which sets up the playback and the fade from the pose before it; `advance` moves both
 * on each frame and, at the end of a run, loops, holds the last pose or starts the next request.
 * `draw` only reads this state. Callbacks run in the middle of `start` and `advance` and may call
 * back into the figure, which decides the order of many steps here.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <deque>

#include "engine/core/Countdown.h"
#include "engine/core/Log.h"
#include "engine/core/Notify.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Rig.h"

namespace engine {
namespace {

// Slot transforms expect the picture's centre at the origin: one of 100 by 60 spans -50 to 50 and
// -30 to 30.
Rect centeredBox(const Picture& picture) {
    return {-picture.size().center(), picture.size()};
}

}  // namespace

struct Skeleton::State {
    struct Request {
        std::string name;
        bool loop = false;
    };

    struct Playback {
        Request request;
        /// Null for a name that the rig lacks.
        const Rig::Animation* animation = nullptr;
        float time = 0;
        /// It has run through and holds its last pose. So has the nothing that a new figure plays.
        bool over = true;

        float duration() const { return animation ? animation->duration : 0; }
    };

    /// The pose at which the last animation was left, fading out.
    struct Fade {
        Rig::Pose from;
        float seconds = 0;
        float elapsed = 0;
    };

    // With a mix of 0.4 seconds and 0.1 elapsed, the result goes 0.75 of the way back to the old
    // pose. Without a fade both numbers start at 0, so the test also prevents a division by zero
    // and the use of an empty `from`.
    Rig::Pose pose() const {
        Rig::Pose result = rig->poseAt(playing.animation, playing.time);
        if (fade.elapsed < fade.seconds) result.blendTowards(fade.from, 1 - fade.elapsed / fade.seconds);
        return result;
    }

    std::string file;
    // Keeps alive the animations that `playing.animation` points into.
    std::shared_ptr<const Rig> rig;
    Affine figureToNode;
    Playback playing;
    /// Counts the starts, to tell whether a callback has made one.
    unsigned starts = 0;
    std::deque<Request> queued;
    Fade fade;
    // Keyed by from and to, so each direction has its own time.
    std::map<std::pair<std::string, std::string>, float> mixes;
    float speed = 1;
};

Skeleton::Skeleton(std::string_view file, std::string_view atlas, float scale) : state_(std::make_unique<State>()) {
    state_->file = file;
    state_->rig = Rig::load(file, atlas);
    state_->figureToNode = Affine::of({}, 0, {scale, scale});
    // The speed scales the fade as well as the animation, since `advance` moves both.
    everyFrame([this](float seconds) { advance(seconds * state_->speed); });
}

Skeleton::~Skeleton() = default;

void Skeleton::play(std::string_view animation, bool loop) {
    // Cleared before `start`, so that what an `onStart` callback queues is kept.
    state_->queued.clear();
    start(std::string(animation), loop);
}

void Skeleton::queue(std::string_view animation, bool loop) {
    // Also the case inside `onComplete` after a last run: the request starts there and then, and
    // `advance` notices it by the count of starts.
    if (state_->playing.over && state_->queued.empty()) return start(std::string(animation), loop);
    state_->queued.push_back({std::string(animation), loop});
}

const std::string& Skeleton::currentAnimation() const {
    return state_->playing.request.name;
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    state_->mixes[{std::string(from), std::string(to)}] = seconds;
}

void Skeleton::setAnimationSpeed(float speed) {
    state_->speed = std::max(speed, 0.0f);
}

Rect Skeleton::figureBox() const {
    const Rig& rig = *state_->rig;
    const std::vector<Affine> placed = rig.placeSlots(rig.poseAt(nullptr, 0));
    Vec2 low;
    Vec2 high;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const Rect box = (state_->figureToNode * placed[index])(centeredBox(*rig.slots[index].picture));
        // The first box replaces the initial corners, so that the result is not stretched to take
        // in the origin.
        if (index == 0) low = high = box.origin;
        low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
        high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

void Skeleton::start(std::string animation, bool loop) {
    State& state = *state_;
    const auto mix = state.mixes.find({currentAnimation(), animation});
    // Taken before `playing` is replaced. During a fade this is the blended pose, so an
    // interrupted fade goes on from what is seen, without a jump.
    state.fade = mix == state.mixes.end() ? State::Fade() : State::Fade{state.pose(), mix->second};

    const auto found = state.rig->animations.find(animation);
    const bool known = found != state.rig->animations.end();
    // An empty rig was already reported when it was loaded.
    if (!known && !state.rig->bones.empty()) reportMissing("animation", fmt::format("{} in {}", animation, state.file));
    // An unknown name is not over either: its duration is 0, so the next `advance` completes it
    // and the queue moves on.
    state.playing = {{animation, loop}, known ? &found->second : nullptr, 0, false};
    ++state.starts;
    notify(onStart, animation);
}

void Skeleton::advance(float seconds) {
    State& state = *state_;
    State::Playback& playing = state.playing;
    // Before the return below, so that a fade longer than its animation still finishes.
    state.fade.elapsed += seconds;
    if (playing.over) return;
    playing.time += seconds;
    const float duration = playing.duration();
    if (playing.time + kTimeTolerance < duration) return;

    const float excess = std::max(playing.time - duration, 0.0f);
    // A loop gives way to a queued request at the end of its run. One of zero length counts as
    // over, as it would otherwise complete every frame and divide by zero in `fmod`.
    playing.over = !playing.request.loop || duration == 0 || !state.queued.empty();
    // For a loop of 1 second, a time of 3.3 leaves an excess of 2.3 and goes on at 0.3, with a
    // single `onComplete`.
    playing.time = playing.over ? duration : std::fmod(excess, duration);
    const unsigned starts = state.starts;
    // Passes a copy of the name, which a callback that starts another animation would overwrite.
    notify(onComplete, std::string(currentAnimation()));
    // A callback that has started something itself or taken the figure out of the scene leaves the
    // queue untouched.
    if (state.starts != starts || state.queued.empty() || !isInScene()) return;

    State::Request next = std::move(state.queued.front());
    state.queued.pop_front();
    start(std::move(next.name), next.loop);
    // The next animation takes over the overshoot: ending a 1 second run at 1.02 starts it at
    // 0.02.
    playing.time = excess;
}

void Skeleton::draw(Renderer& renderer) {
    const Rig& rig = *state_->rig;
    const Rig::Pose pose = state_->pose();
    const std::vector<Affine> placed = rig.placeSlots(pose);
    const Renderer::Brush node = renderer.brush();
    const Affine figureToFrame = node.transform * state_->figureToNode;
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const Picture& picture = *rig.slots[index].picture;
        // Built from the node's saved brush each time, so that one slot's transform and colour do
        // not carry over to the next.
        renderer.brush() = {figureToFrame * placed[index], node.color * pose.slotColors[index], node.look};
        picture.draw(renderer, centeredBox(picture));
    }
}

}  // namespace engine
