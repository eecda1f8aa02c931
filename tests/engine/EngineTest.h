#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Director.h"

namespace engine {

/// A bare director, and a temporary folder that is both the only search path and the writable path.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    template <class T = Node, class... Arguments>
    T& add(Node& parent, const Placement& placement, Arguments&&... arguments) {
        return parent.add(std::make_unique<T>(std::forward<Arguments>(arguments)...), placement);
    }
    static Placement corner(float x, float y) { return atPoint(x, y, Anchor::BottomLeft); }

    /// A callback that appends to `events`.
    std::function<void()> note(std::string event);
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    void writeFile(const std::string& name, std::string_view bytes) const;
    /// An opaque picture of equal upright stripes.
    void writePicture(const std::string& name, Size size, std::vector<Color> stripes = {Color()}) const;
    void writeSheet(const std::string& name, const std::string& texture, const Json& frames) const;

    void play(float seconds);
    void tap(Vec2 point);
    /// A move a frame. The finger comes to a stop before it is lifted, unless it `flings`.
    void drag(Vec2 from, Vec2 to, bool flings = false);

    Director& director = Director::get();
    Scene& scene;
    std::string folder;
    std::vector<std::string> events;
    /// The names given to `reportMissing`.
    std::vector<std::string> missing;

private:
    std::vector<std::string> formerSearchPaths_;
    std::string formerWritablePath_;
};

MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
    *result_listener << fmt::format("at ({}, {})", arg.x, arg.y);
    return arg.distanceTo({x, y}) < 0.01f;
}

}  // namespace engine
