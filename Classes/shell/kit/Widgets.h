#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/kit/Palette.h"
#include "shell/kit/Stretch.h"

/// The plain parts of a screen, each made in one expression and handed to `Node::add`.
namespace game::ui {

/// An invisible container, anchored at its bottom left.
NodePtr group(Size size = {});
std::unique_ptr<Sprite> picture(std::string_view name);
/// Scaled down, keeping its proportions, to fit `limit`.
std::unique_ptr<Sprite> picture(std::string_view name, Size limit);
/// A nine-slice picture. Shares of the parent are resolved when it is added.
std::unique_ptr<NineSlice> frame(std::string_view name, Stretch size = {});
std::unique_ptr<Label> label(std::string text, const TextStyle& style = font(20));
/// A separator picture stretched to a width.
std::unique_ptr<Sprite> line(std::string_view name, float width);
/// A picture with a text in its middle, set smaller when it would not fit. The label is named "label".
std::unique_ptr<Sprite> plate(std::string_view name, std::string text, const TextStyle& style = font(20));

/// A container that wraps itself around the children given to `push`, one after another. A child whose size changes
/// later needs `layOut`, as does one that is hidden, which takes no room.
class Stack final : public Node {
public:
    enum class Axis { Across, Down };

    /// `align` is where children line up on the other axis: 0 at the left (or bottom), 1 at the right (or top).
    Stack(Axis axis, float gap, float align);

    template <class T>
    T& push(std::unique_ptr<T> child) {
        T& added = add(std::move(child));
        layOut();
        return added;
    }
    /// Extra room before the next child.
    void space(float length);
    void layOut();

private:
    Axis axis_;
    float gap_;
    float align_;
};

/// Left to right, centred on one line: `ui::row(6, ui::picture("gem.png"), ui::label(price))`.
template <class... Children>
std::unique_ptr<Stack> row(float gap, std::unique_ptr<Children>... children) {
    auto stack = std::make_unique<Stack>(Stack::Axis::Across, gap, 0.5f);
    (stack->push(std::move(children)), ...);
    return stack;
}

/// Top to bottom; `align` is 0 for flush left, 0.5 for centred.
template <class... Children>
std::unique_ptr<Stack> column(float gap, float align, std::unique_ptr<Children>... children) {
    auto stack = std::make_unique<Stack>(Stack::Axis::Down, gap, align);
    (stack->push(std::move(children)), ...);
    return stack;
}

/// Where cell `index` of a grid that fills the parent from its top left has its centre.
Placement gridCell(int index, int columns, Size cell);

}  // namespace game::ui

namespace game::GeneralMethod {

Size getSizeFromImage(std::string_view picture);
/// The cell, counted from 1, in which a point lies.
Vec2 covertPointToIntPoint(Vec2 point, Size cell);

}  // namespace game::GeneralMethod
