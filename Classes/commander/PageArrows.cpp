/*
 * Builds the previous and the next arrow in one loop, where the direction, -1 or 1, sets the side,
 * the turn, the bob and the scroll step.
 */
#include "commander/PageArrows.h"

#include "shell/kit/Buttons.h"
#include "shell/kit/Effects.h"
#include "shell/kit/Widgets.h"

namespace game {
namespace {

constexpr float kNudge = 20;

}  // namespace

void addPageArrows(PagedScrollView& pages, float inset, float height) {
    for (const int direction : {-1, 1}) {
        const bool forward = direction > 0;
        // Subtracting direction times inset moves both arrows inwards: with edges at 0 and 600 and
        // an inset of 20 they stand at 20 and 580.
        const Vec2 edge = pages.box().at({forward ? 1.f : 0.f, height});
        // Only the picture moves, so that the target stays under the finger.
        auto& area = pages.parent()->add(
            ui::touchArea({40 + 2 * kNudge, 70}, [&pages, direction] { pages.scrollPageView(direction); }),
            atPoint(edge.x - direction * inset, edge.y).z(2).named(forward ? "next" : "previous"));
        auto& arrow = area.add(ui::picture("secLVeq-LR.png"), centered());
        arrow.setRotation(forward ? 180 : 0);
        arrow.run(GeneralMethod::getItemAnimate(direction * kNudge));
    }
}

}  // namespace game
