/*
 * Builds the plain screen parts as owning pointers, which the caller hands on to a parent node.
 * Most factories make an engine node and adjust its size; plates also get a label as a child.
 * Frames settle their size in two steps, once when made and again when attached, since shares of a
 * parent can't be known earlier. Stacks measure and place their visible children anew on each
 * push, so their size is right at once and they can be nested.
 */
#include "shell/kit/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Pictures.h"

namespace game::ui {
namespace {

class Frame final : public NineSlice {
public:
    // `own_` takes the picture's natural size before `setSize` changes it, because `onAttached`
    // needs that size to resolve the stretch a second time.
    Frame(std::string_view picture, Stretch stretch) : NineSlice(picture), own_(size()), stretch_(stretch) {
        setSize(stretch_.resolve(own_, {}));
    }

private:
    void onAttached() override {
        // A frame that was resized by hand meanwhile keeps that size.
        if (size() == stretch_.resolve(own_, {})) setSize(stretch_.resolve(own_, parent()->size()));
    }

    Size own_;
    Stretch stretch_;
};

}  // namespace

NodePtr group(Size size) {
    return std::make_unique<Node>(size);
}

std::unique_ptr<Sprite> picture(std::string_view name) {
    return std::make_unique<Sprite>(name);
}

std::unique_ptr<Sprite> picture(std::string_view name, Size limit) {
    auto sprite = picture(name);
    sprite->shrinkToFit(limit);
    return sprite;
}

std::unique_ptr<NineSlice> frame(std::string_view name, Stretch size) {
    return std::make_unique<Frame>(name, size);
}

std::unique_ptr<Label> label(std::string text, const TextStyle& style) {
    return std::make_unique<Label>(std::move(text), style);
}

std::unique_ptr<Sprite> line(std::string_view name, float width) {
    auto sprite = picture(name);
    sprite->setSize({width, sprite->height()});
    return sprite;
}

std::unique_ptr<Sprite> plate(std::string_view name, std::string text, const TextStyle& style) {
    auto sprite = picture(name);
    sprite->add(label(std::move(text), style.fitted(0.9f * sprite->width())), centered().named("label"));
    return sprite;
}

Stack::Stack(Axis axis, float gap, float align) : axis_(axis), gap_(gap), align_(align) {}

void Stack::space(float length) {
    // `layOut` puts a gap before the spacer as well, so that gap is taken off here. With a gap of
    // 6, `space(20)` adds a spacer of 14, and the stack grows by 20.
    const float extent = length - gap_;
    push(group(axis_ == Axis::Across ? Size{extent, 0} : Size{0, extent}));
}

void Stack::layOut() {
    const bool across = axis_ == Axis::Across;
    std::vector<Node*> items = children();
    std::erase_if(items, [](const Node* item) { return !item->isVisible(); });

    // Starting one gap below zero cancels the gap counted for the first item: heights 10 and 20
    // with a gap of 5 give -5 + 15 + 25 = 35.
    float length = items.empty() ? 0 : -gap_;
    float breadth = 0;
    for (const Node* item : items) {
        const Size box = item->box().size;
        length += gap_ + (across ? box.width : box.height);
        breadth = std::max(breadth, across ? box.height : box.width);
    }
    setSize(across ? Size{length, breadth} : Size{breadth, length});

    float used = 0;
    for (Node* item : items) {
        const Rect box = item->box();
        // The y axis points up, so a downward stack places items from `length` towards 0. In a
        // stack of heights 10 and 20 with a gap of 5, the corners lie at 25 and 0.
        const Vec2 corner = across ? Vec2{used, (breadth - box.size.height) * align_}
                                   : Vec2{(breadth - box.size.width) * align_, length - used - box.size.height};
        // Moves by the distance between the wanted corner and the present one, so the item's
        // anchor doesn't matter.
        item->setPosition(item->position() + corner - box.origin);
        used += gap_ + (across ? box.size.width : box.size.height);
    }
}

Placement gridCell(int index, int columns, Size cell) {
    // Integer division gives the row and the remainder the column: index 5 of 4 columns is column
    // 1, row 1. With cells of 100 by 80 its centre is 150 right of the top left corner and 120
    // below it.
    const Vec2 center = cell.at({index % columns + 0.5f, index / columns + 0.5f});
    return at(0, 1).offset(center.x, -center.y);
}

}  // namespace game::ui

namespace game::GeneralMethod {

Size getSizeFromImage(std::string_view picture) {
    return pictures::sizeOf(picture);
}

Vec2 covertPointToIntPoint(Vec2 point, Size cell) {
    // Truncation goes towards zero: with cells 100 wide, x = 250 gives 3, and x = -30 still gives
    // 1.
    return {std::trunc(std::trunc(point.x) / cell.width) + 1, std::trunc(std::trunc(point.y) / cell.height) + 1};
}

}  // namespace game::GeneralMethod
