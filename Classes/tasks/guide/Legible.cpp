#include "tasks/guide/Legible.h"

#include <algorithm>

#include "engine/text/Label.h"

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
    return size.width * size.height <= kReadPicture || (longer <= kPortraitSide && longer <= kPortraitShape * shorter);
}

bool isPlate(Size size, const Node& node) {
    return size.height <= kPlateHeight && std::ranges::any_of(node.children(), [](const Node* child) {
               const auto* label = dynamic_cast<const Label*>(child);
               return label && label->isVisible() && !label->text().empty();
           });
}

}  // namespace game::legible
