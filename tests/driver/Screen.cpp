/*
 * Turns the running scene into a flat list of sights and picks from it the one that a target
 * means. The constructor walks the node tree from the director's scene, so a parent comes before
 * its children and what is painted later stands later; then it marks what a modal node blocks. A
 * search filters that list, narrows it by preference and takes one entry by index, nearness or
 * painting order. The sights hold plain node pointers and do not keep their nodes alive.
 */
#include "tests/driver/Screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"

namespace driver {
namespace {

using namespace engine;
using Match = TextPattern::Match;

/// Rows are told apart by more than this many points; what is closer is read from left to right.
constexpr float kRowTolerance = 12;

Rect between(Vec2 low, Vec2 high) {
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect around(const Rect& a, const Rect& b) {
    // An empty box adds nothing to a union. When both are empty the first one stays, and with it
    // its position.
    if (a.isEmpty() || b.isEmpty()) return b.isEmpty() ? a : b;
    return a.united(b);
}

/// For a label, only its letters.
Rect worldBoxOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label) return node.worldBox();
    const Rect letters = label->textBox();
    const Vec2 a = node.toWorld(letters.origin);
    const Vec2 b = node.toWorld(letters.at(Anchor::TopRight));
    // The corners are sorted because a node that is turned or mirrored can swap them, which would
    // give a negative size.
    return between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

std::vector<Node*> uncoveredChildren(const Node& node) {
    std::vector<Node*> shown;
    for (Node* child : node.children()) {
        if (!child->isVisible()) continue;
        // Of A, B and C, where B covers its siblings, B and C remain. An invisible child is
        // skipped first, so it cannot cover anything.
        if (child->coversSiblings()) shown.clear();
        shown.push_back(child);
    }
    return shown;
}

// A node counts as within itself. Null on either side gives false, which matters because the sight
// of a point has no node.
bool isWithin(const Node* node, const Node* ancestor) {
    return node && ancestor && (node == ancestor || node->isInside(*ancestor));
}

Match match(const Target& target, const Sight& sight) {
    // A name is matched even on a node that is faded out; a text or a picture has to be painted.
    if (target.kind == Target::Kind::Name) return sight.node->name() == target.name ? Match::Exact : Match::None;
    if (!sight.painted) return Match::None;
    if (target.kind == Target::Kind::Text) return target.text.match(sight.text());
    const std::string picture = sight.picture();
    // The slash keeps the match to whole path parts: "close.png" finds "ui/close.png" but not
    // "ui/disclose.png".
    return picture == target.name || picture.ends_with('/' + target.name) ? Match::Exact : Match::None;
}

/// Keeps only the sights that pass the test, if any does.
void prefer(std::vector<Sight>& sights, const std::function<bool(const Sight&)>& test) {
    if (std::ranges::any_of(sights, test)) std::erase_if(sights, std::not_fn(test));
}

void sortInReadingOrder(std::vector<Sight>& sights) {
    // World y grows upwards, so the negated centre puts the top of the screen first.
    std::ranges::stable_sort(sights, {}, [](const Sight& sight) { return -sight.wholeBox.center().y; });
    for (auto row = sights.begin(); row != sights.end();) {
        // A row is measured from its highest sight, not from one sight to the next. Centres at
        // 100, 92 and 86 give a limit of 88, so the third starts a new row though it lies just 6
        // below the second.
        const float lowest = row->wholeBox.center().y - kRowTolerance;
        const auto next =
            std::find_if(row, sights.end(), [&](const Sight& s) { return s.wholeBox.center().y < lowest; });
        std::ranges::stable_sort(row, next, {}, [](const Sight& sight) { return sight.wholeBox.center().x; });
        row = next;
    }
}

/// How many levels above `node` lies the first ancestor that it has in common with `other`.
int kinship(const Node* node, const Node* other) {
    // For two siblings this gives 1, and 0 when `other` lies inside `node`. A null `node` gives 0
    // as well.
    int levels = 0;
    for (; node && !isWithin(other, node); node = node->parent()) ++levels;
    return levels;
}

}  // namespace

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.isEmpty() ? std::nullopt : std::optional(common);
}

float distance(const Rect& a, const Rect& b) {
    // A negative value is an overlap along that axis. Boxes 3 apart across and 4 apart upright
    // give 4, not the diagonal 5.
    const float across = std::max(a.left() - b.right(), b.left() - a.right());
    const float upright = std::max(a.bottom() - b.top(), b.bottom() - a.top());
    return std::max(across, upright);
}

std::string Sight::text() const {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->text();
    const auto* field = dynamic_cast<const EditBox*>(node);
    if (!field) return {};
    if (field->text().empty()) return field->options().placeholder;
    // A mask has one asterisk for each character that utf8::length counts, not for each byte. The
    // placeholder above is returned unmasked.
    return field->options().masked ? std::string(utf8::length(field->text()), '*') : field->text();
}

std::string Sight::picture() const {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->picture();
    if (const auto* slice = dynamic_cast<const NineSlice*>(node)) return slice->picture();
    if (const auto* button = dynamic_cast<const Button*>(node)) return button->picture();
    return {};
}

Screen::Screen(Reach reach) : reach_(reach) {
    collect(Director::get().scene(), Director::get().visibleRect(), {});

    // Searching from the back finds the modal node painted last. Without one the loop below does
    // not run.
    const auto modal = std::find_if(sights_.rbegin(), sights_.rend(), [](const Sight& s) { return s.node->isModal(); });
    // The modal node and its ancestors stay unblocked, since it lies within each of them. Sights
    // painted after it are not visited.
    for (auto behind = modal; behind != sights_.rend(); ++behind)
        behind->blocked = !isWithin(modal->node, behind->node);
}

void Screen::collect(Node& node, Rect view, Sight sight) {
    sight.node = &node;
    sight.painted = sight.painted && node.opacity() > 0;
    sight.wholeBox = worldBoxOf(node);

    // The entry goes in before its children to keep the painting order, and is overwritten once
    // its box is known. It is reached by index because the recursion can reallocate the vector.
    const std::size_t index = sights_.size();
    sights_.push_back(sight);
    const Rect innerView = node.clipsChildren() ? overlap(view, sight.wholeBox).value_or(Rect()) : view;
    const Sight inner{
        .depth = sight.depth + 1, .painted = sight.painted, .clipped = sight.clipped || node.clipsChildren()};
    const bool isField = dynamic_cast<const EditBox*>(&node) != nullptr;
    for (Node* child : uncoveredChildren(node)) {
        // A field's text lies deeper, and would give away what it masks or repeat what it shows; a label of the field
        // itself, its count, says neither.
        if (!isField || dynamic_cast<const Label*>(child)) collect(*child, innerView, inner);
    }

    const bool sizeless = sight.wholeBox.isEmpty();
    // A node out of view keeps an empty box at its centre, so that it still has a position but
    // adds nothing to its parent's union.
    sight.box = overlap(sight.wholeBox, view).value_or(Rect{sight.wholeBox.center(), {}});
    // What follows this entry so far are its descendants, whose boxes are already final.
    for (std::size_t i = index + 1; sizeless && i < sights_.size(); ++i) {
        sight.wholeBox = sight.box = around(sight.box, sights_[i].box);
    }
    sights_[index] = sight;

    const bool showsChildren = sights_.size() > index + 1;
    const bool inView = !sight.box.isEmpty() || (sizeless && view.contains(sight.box.origin));
    // Removing the last entry removes this node, because it has no descendants in the list. Modal
    // nodes stay so that the constructor can find them.
    if (!inView && !showsChildren && !node.isModal() && reach_ == Reach::InView) sights_.pop_back();
}

std::vector<Sight> Screen::matches(const Target& target) const {
    const auto container = target.within ? find(*target.within) : std::nullopt;
    // A container that is not found means no match, rather than a search of the whole screen.
    if (target.within && !container) return {};

    std::vector<Sight> found;
    for (const Sight& sight : sights_) {
        if (match(target, sight) != Match::None && (!container || isWithin(sight.node, container->node))) {
            found.push_back(sight);
        }
    }
    // The order of the two preferences counts: a partial match before the modal node beats an
    // exact one behind it.
    prefer(found, [](const Sight& sight) { return !sight.blocked; });
    prefer(found, [&target](const Sight& sight) { return match(target, sight) == Match::Exact; });
    return found;
}

std::optional<Sight> Screen::find(const Target& target) const {
    if (target.kind == Target::Kind::Point) return Sight{.wholeBox = {target.point, {}}, .box = {target.point, {}}};

    std::vector<Sight> found = matches(target);
    if (target.near) {
        const auto neighbour = find(*target.near);
        if (!neighbour) return std::nullopt;
        // The same row or panel first: a row's button can lie closer to the next row's title than to its own.
        std::ranges::stable_sort(found, {}, [&neighbour](const Sight& sight) {
            // A neighbour that is a point has no node, so kinship is 0 for each candidate and
            // distance alone decides.
            return std::pair(kinship(neighbour->node, sight.node),
                             sight.wholeBox.center().distanceTo(neighbour->wholeBox.center()));
        });
    } else if (target.index > 0) {
        sortInReadingOrder(found);
    } else {
        // The list runs from back to front, so reversing it puts the topmost first.
        std::ranges::reverse(found);
    }
    // The index counts from 1, and 0 or less picks the first. After `near` it counts by closeness:
    // 2 is the second nearest.
    const auto chosen = static_cast<std::size_t>(std::max(target.index, 1) - 1);
    return chosen < found.size() ? std::optional(found[chosen]) : std::nullopt;
}

const std::string& classOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    // References into a map survive later insertions, so the returned name stays valid.
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        // The demangled name is allocated with malloc, hence free as the deleter.
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // "engine::Button" becomes "Button". Without a colon, npos + 1 wraps to 0 and nothing is
        // erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

}  // namespace driver
