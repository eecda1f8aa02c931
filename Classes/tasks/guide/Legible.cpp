/*
 * Tells from a picture's size, its parent and the words it holds whether the eye reads it;
 * `isRead` joins the plate and size tests, and `isShine` is left for the caller to ask.
 */
#include "tasks/guide/Legible.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace game::legible {
namespace {

constexpr float kReadPicture = 130 * 130;
constexpr float kPortraitSide = 200;
constexpr float kPortraitShape = 1.25f;
constexpr float kPlateHeight = 100;

}  // namespace

bool isReadSize(Size size) {
    const float longer = std::max(size.width, size.height);
    const float shorter = std::min(size.width, size.height);
    // 160x130 is over the area but passes as a portrait, since 160 <= 1.25 * 130 = 162.5; 160x120
    // fails both, as 160 > 150.
    return size.width * size.height <= kReadPicture || (longer <= kPortraitSide && longer <= kPortraitShape * shorter);
}

bool isPlate(Size size, const Node& node) {
    // Only direct children count, and a hidden or empty label does not.
    return size.height <= kPlateHeight && std::ranges::any_of(node.children(), [](const Node* child) {
               const auto* label = dynamic_cast<const Label*>(child);
               return label && label->isVisible() && !label->text().empty();
           });
}

bool isShine(const Node& node) {
    const Node* holder = node.parent();
    // A node without a parent leaves here too, before `holder` is used.
    if (!dynamic_cast<const Button*>(holder)) return false;
    const Rect mine = node.box();
    return mine.left() <= 0 && mine.bottom() <= 0 && mine.right() >= holder->width() && mine.top() >= holder->height();
}

bool isRead(Size size, const Node& node, bool onMap) {
    const bool stretched = dynamic_cast<const NineSlice*>(&node) != nullptr;
    return isPlate(size, node) || (!onMap && !stretched && isReadSize(size));
}

}  // namespace game::legible
