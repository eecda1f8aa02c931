#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/driver/Target.h"

namespace driver {

/// A node as the player sees it.
struct Sight {
    /// Null for a target that is a point.
    engine::Node* node = nullptr;
    /// In world coordinates: all of it, and the part in view. A node without a size takes its children's.
    engine::Rect wholeBox;
    engine::Rect box;
    int depth = 0;
    /// Neither it nor an ancestor is faded out.
    bool painted = true;
    /// Inside a node that clips.
    bool clipped = false;
    /// Behind a modal node: it can be seen, but not touched.
    bool blocked = false;

    /// Empty unless it is a label or an edit box. A masked box shows dots.
    std::string text() const;
    std::string picture() const;
};

/// What the running scene shows at one moment: good until the next frame or touch.
class Screen {
public:
    enum class Reach { InView, AlsoScrolledAway };

    explicit Screen(Reach reach = Reach::InView);

    /// Of the matches, those before a modal node beat those behind it, and whole texts beat parts. Of the rest it is
    /// the one that the target's index or neighbour picks, or else the topmost.
    std::optional<Sight> find(const Target& target) const;
    /// Back to front.
    const std::vector<Sight>& sights() const { return sights_; }

private:
    void collect(engine::Node& node, engine::Rect view, Sight sight);
    std::vector<Sight> matches(const Target& target) const;

    Reach reach_;
    std::vector<Sight> sights_;
};

/// The name of the node's class, without its namespaces.
const std::string& classOf(const engine::Node& node);

/// Empty when the two do not meet.
std::optional<engine::Rect> overlap(const engine::Rect& a, const engine::Rect& b);
/// The gap between the two along the axis where it is widest; negative when they overlap, zero when they touch.
float distance(const engine::Rect& a, const engine::Rect& b);

}  // namespace driver
