/*
 * Fills the layer, less a margin, with one scrolling text whose wrap marks become line breaks.
 */
#include "base/buildings/CommandExplainLayer.h"

#include "shell/kit/Kit.h"

namespace game {

CommandExplainLayer::CommandExplainLayer(Size size) : Node(size) {
    add(ui::scrollingText({size.width - 80, size.height - 64}, tr("J_zhzxTIps", {{"wrap", "\n"}}), font(22)),
        centered());
}

}  // namespace game
