#include "tests/driver/Inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tasks/guide/Legible.h"
#include "tasks/guide/TipsPlacement.h"

namespace driver {
namespace {

using namespace engine;

/// A label's box has room above and below its letters, so two may share this much of the lower one's height.
constexpr float kLeading = 0.35f;
constexpr float kSlack = 3;

/// Pieces of an overlay that would hide the words and pictures under them: the guide's text box, its figure, its
/// close button and its arrow; and the frame of its hole, by its picture, which hides them only under its rim.
constexpr std::array kCoveringPieces{"tips", "skipGuide", "guideFigure", "guideArrow"};
constexpr std::string_view kHoleFrame = "newGuidePick.png";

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

bool isHoleFrame(const Sight& sight) {
    return sight.picture() == kHoleFrame;
}

bool isCoveringPiece(const Sight& sight) {
    return sight.painted && !sight.blocked &&
           (std::ranges::find(kCoveringPieces, sight.node->name()) != kCoveringPieces.end() || isHoleFrame(sight)) &&
           overlayOf(*sight.node).name() == "guide";
}

/// The four strips of the frame's rim, thinner as the frame is drawn smaller. Inside them its picture draws nothing.
std::array<Rect, 4> rimOf(const Sight& frame) {
    const Rect& box = frame.wholeBox;
    const float drawn = frame.node->size().width > 0 ? box.size.width / frame.node->size().width : 1;
    const float rim = std::min({game::kFrameRim * drawn, box.size.width / 2, box.size.height / 2});
    return {Rect{box.origin, {rim, box.size.height}}, Rect{{box.right() - rim, box.bottom()}, {rim, box.size.height}},
            Rect{box.origin, {box.size.width, rim}}, Rect{{box.left(), box.top() - rim}, {box.size.width, rim}}};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack;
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
    return sight.painted && !sight.blocked && !sight.picture().empty() &&
           game::legible::isRead(sight.wholeBox.size, *sight.node, onMap(*sight.node)) && !sight.box.isEmpty() &&
           !isBackdrop(*sight.node) && !game::legible::isShine(*sight.node);
}

bool within(const Node& node, const Node& ancestor) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

/// `lower` is the height of the lower of the two.
bool collideBoxes(const Rect& a, const Rect& b, float lower) {
    const auto common = overlap(a, b);
    return common && common->size.width > kSlack && common->size.height > lower * kLeading;
}

bool collide(const Sight& a, const Sight& b) {
    return collideBoxes(a.box, b.box, std::min(a.wholeBox.size.height, b.wholeBox.size.height));
}

/// The frame's clear middle shows what it frames. The control that it frames, a picture within it that fills most of
/// it, and a picture that holds the frame, as far as it is in view, which it stands on, are not covered.
bool rimCovers(const Sight& frame, const Sight& behind) {
    const Rect& box = frame.wholeBox;
    const Size thing = behind.wholeBox.size;
    const bool framed = holds(box, behind.wholeBox) && thing.width >= game::kFramedShare * box.size.width &&
                        thing.height >= game::kFramedShare * box.size.height;
    if (!isLabel(behind) && (framed || holds(behind.wholeBox, frame.box))) return false;
    return std::ranges::any_of(rimOf(frame), [&](const Rect& strip) {
        return collideBoxes(behind.box, strip, std::min(behind.wholeBox.size.height, strip.size.height));
    });
}

/// A piece hides what is behind it, but for what belongs to its own overlay, which is its to cover.
bool covers(const Sight& piece, const Sight& behind) {
    if (within(*behind.node, overlayOf(*piece.node))) return false;
    if (isHoleFrame(piece) ? !rimCovers(piece, behind) : !collide(behind, piece)) return false;
    // The arrow may lie on the plate of what it points at, such as a title's close button.
    return piece.node->name() != "guideArrow" || !isPlate(behind);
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

std::vector<std::string> coveringPieces(const Screen& screen, const Sight& behind) {
    std::vector<std::string> pieces;
    bool before = false;
    for (const Sight& sight : screen.sights()) {
        if (before && isCoveringPiece(sight) && covers(sight, behind)) pieces.push_back(named(sight));
        before = before || sight.node == behind.node;
    }
    return pieces;
}

std::vector<std::string> layoutWarnings(const Screen& screen) {
    std::vector<std::string> warnings;
    std::vector<const Sight*> earlier;
    for (const Sight& label : screen.sights()) {
        // A piece hides the labels and pictures behind it, but for those of its own overlay, which are its to cover.
        if (isCoveringPiece(label)) {
            for (const Sight* behind : earlier) {
                if (covers(label, *behind))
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
