#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A figure of pictures on jointed bones, moved by named animations (the format is in docs/assets.md). The root bone
/// stands at the node's position. A missing or damaged file is reported and gives an empty figure, whose animations
/// complete at once.
class Skeleton : public Node {
public:
    /// The data of each pair of files is read once and shared. `scale` sizes the figure but not the node's children.
    Skeleton(std::string_view file, std::string_view atlas, float scale = 1);
    ~Skeleton() override;

    /// Replaces what is playing and queued, cross-fading as `setMix` says.
    void play(std::string_view animation, bool loop = false);
    /// Plays after what is playing or queued has run through once.
    void queue(std::string_view animation, bool loop = false);
    const std::string& currentAnimation() const;
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// Of the animations only, unlike `setTimeScale`.
    void setAnimationSpeed(float speed);
    /// The box around the figure at rest, in the node's coordinates.
    Rect figureBox() const;

    std::function<void(const std::string& animation)> onStart;
    /// At the end of each run through.
    std::function<void(const std::string& animation)> onComplete;

protected:
    void draw(Renderer& renderer) override;

private:
    struct State;

    void start(std::string animation, bool loop);
    void advance(float seconds);

    std::unique_ptr<State> state_;
};

}  // namespace engine
