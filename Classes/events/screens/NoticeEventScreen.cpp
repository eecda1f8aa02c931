/*
 * Fills one list under the title with two boxes, the event's period first and then its
 * explanation.
 */
#include "events/screens/NoticeEventScreen.h"

#include "shell/kit/Kit.h"

namespace game {

NoticeEventScreen::NoticeEventScreen(ActivityId id, std::string_view explanationKey) : EventScreen(id) {
    auto& list = panel().add(ui::list({kContentWidth, 0.82f * panel().height()}, 4), at(0.5f, 0.855f, Anchor::Top));
    list.append(section("L_hdsj", {{period()}}, 24));
    list.append(section("L_hdxq", {{tr(explanationKey)}}, 24));
}

}  // namespace game
