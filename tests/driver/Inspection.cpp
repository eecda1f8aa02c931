#include "tests/driver/Inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tasks/guide/Legible.h"

namespace driver {
namespace {

using namespace engine;

/// A label's box has room above and below its letters, so two may share this much of the lower one's height.
constexpr float kLeading = 0.35f;
constexpr float kSlack = 3;

/// Pieces of an overlay that would hide the words and pictures under them: the guide's text box, its figure, its
/// close button and its arrow.
constexpr std::array kCoveringPieces{"tips", "skipGuide", "guideFigure", "guideArrow"};

std::string quoted(std::string_view text) {
    return Json(text).dump();
}

/// The overlay that a node belongs to: its ancestor just below the scene.
const Node& overlayOf(const Node& node) {
    const Node* step = &node;
    while (step->parent() && step->parent()->parent()) step = step->parent();
    return *step;
}

bool isLabel(const Sight& sight) {
    return sight.painted && dynamic_cast<const Label*>(sight.node) && !sight.text().empty();
}

bool isCoveringPiece(const Sight& sight) {
    return sight.painted && !sight.blocked &&
           std::ranges::find(kCoveringPieces, sight.node->name()) != kCoveringPieces.end() &&
           overlayOf(*sight.node).name() == "guide";
}

bool onMap(const Node& node) {
    const float screen = Director::get().visibleRect().area();
    for (const Node* step = node.parent(); step; step = step->parent()) {
        if (dynamic_cast<const Sprite*>(step) && step->worldBox().area() > game::legible::kMapGround * screen)
            return true;
    }
    return false;
}

/// A picture drawn behind the picture or button that holds it is its glow or backdrop, which the eye does not read.
bool isBackdrop(const Node& node) {
    const Node* holder = node.parent();
    return node.zOrder() < 0 && (dynamic_cast<const Sprite*>(holder) || dynamic_cast<const Button*>(holder));
}

bool isPlate(const Sight& sight) {
    return !game::legible::isReadSize(sight.wholeBox.size) && game::legible::isPlate(sight.wholeBox.size, *sight.node);
}

bool isReadPicture(const Sight& sight) {
    return sight.painted && !sight.blocked && !sight.picture().empty() && !dynamic_cast<const NineSlice*>(sight.node) &&
           (game::legible::isReadSize(sight.wholeBox.size) ||
            game::legible::isPlate(sight.wholeBox.size, *sight.node)) &&
           !sight.box.isEmpty() && !onMap(*sight.node) && !isBackdrop(*sight.node);
}

bool within(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

bool collide(const Sight& a, const Sight& b) {
    const auto common = overlap(a.box, b.box);
    const float lower = std::min(a.wholeBox.size.height, b.wholeBox.size.height);
    return common && common->size.width > kSlack && common->size.height > lower * kLeading;
}

bool leavesView(const Sight& label) {
    const Size whole = label.wholeBox.size;
    return !label.clipped &&
           (whole.width - label.box.size.width > kSlack || whole.height - label.box.size.height > kSlack);
}

/// From the scene down, each node by its name, or else by its class.
std::string pathOf(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* step = &node; step && step->parent(); step = step->parent()) line.push_back(step);
    std::string path;
    for (auto step = line.rbegin(); step != line.rend(); ++step) {
        path += '/';
        path += (*step)->name().empty() ? classOf(**step) : '#' + (*step)->name();
    }
    return path;
}

std::string named(const Sight& sight) {
    if (sight.text().empty()) return pathOf(*sight.node);
    return fmt::format("{} ({})", quoted(sight.text()), pathOf(*sight.node));
}

std::string describe(const Sight& sight) {
    std::string line;
    if (!sight.node->name().empty()) line += fmt::format("#{} ", sight.node->name());
    if (!sight.picture().empty()) line += sight.picture() + ' ';
    if (!sight.text().empty()) line += quoted(sight.text()) + ' ';
    if (const auto* button = dynamic_cast<const Button*>(sight.node)) {
        line += button->isEnabled() ? "(button) " : "(disabled button) ";
    }
    if (sight.node->isModal()) line += "(modal) ";
    if (!line.empty() && !sight.painted) line += "(faded out) ";
    return line;
}

}  // namespace

std::string describeTree(const Screen& screen) {
    std::string tree;
    for (const Sight& sight : screen.sights()) {
        const std::string line = describe(sight);
        if (line.empty()) continue;
        const Rect& box = sight.wholeBox;
        tree += fmt::format("{}{}at {:.0f} {:.0f}, {:.0f}x{:.0f}\n", std::string(sight.depth, ' '), line,
                            box.center().x, box.center().y, box.size.width, box.size.height);
    }
    return tree;
}

std::string describeTexts(const Screen& screen) {
    std::string reachable, blocked;
    for (const Sight& sight : screen.sights()) {
        if (sight.painted && !sight.text().empty()) (sight.blocked ? blocked : reachable) += ' ' + quoted(sight.text());
    }
    return fmt::format("Texts in view:{}\n{}", reachable, blocked.empty() ? "" : "Behind them:" + blocked + '\n');
}

Problem findUnfilledPlaceholder(const Screen& screen) {
    for (const Sight& sight : screen.sights()) {
        if (isLabel(sight) && !findPlaceholder(sight.text()).empty()) {
            return fmt::format("a placeholder is left in {}", quoted(sight.text()));
        }
    }
    return {};
}

std::vector<std::string> layoutWarnings(const Screen& screen) {
    std::vector<std::string> warnings;
    std::vector<const Sight*> earlier;
    for (const Sight& label : screen.sights()) {
        // A piece hides the labels and pictures behind it, but for those of its own overlay, which are its to cover.
        if (isCoveringPiece(label)) {
            for (const Sight* behind : earlier) {
                if (within(*behind->node, overlayOf(*label.node)) || !collide(*behind, label)) continue;
                // The arrow may lie on the plate of what it points at, such as a title's close button.
                if (label.node->name() == "guideArrow" && isPlate(*behind)) continue;
                warnings.push_back(fmt::format("{} overlaps {}", named(label), named(*behind)));
            }
        }
        if (isReadPicture(label)) earlier.push_back(&label);
        if (label.blocked || !isLabel(label)) continue;
        if (leavesView(label)) warnings.push_back(fmt::format("{} leaves the view", quoted(label.text())));
        for (const Sight* other : earlier) {
            if (!isLabel(*other) || !collide(label, *other)) continue;
            warnings.push_back(fmt::format("{} overlaps {}", named(label), named(*other)));
        }
        earlier.push_back(&label);
    }
    return warnings;
}

}  // namespace driver
