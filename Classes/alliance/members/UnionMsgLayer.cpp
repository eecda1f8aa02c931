/*
 * Sets up four tabs, each with a function that builds its pane, and selects the first.
 */
#include "alliance/members/UnionMsgLayer.h"

#include "alliance/members/UnionApplicantsPane.h"
#include "alliance/members/UnionIntroPane.h"
#include "alliance/members/UnionRosterPanes.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Tabs.h"

namespace game {
namespace {

/// What the tab bar takes of the height; the panes keep their own margin below it.
constexpr float kTabBarRoom = 58;

template <class Pane>
void addSubTab(Node& screen, ui::Tabs& tabs, std::string_view captionKey) {
    tabs.addPane(tr(captionKey), [&screen]() -> Node& {
        // The pane is added to the screen itself, not to the tab bar, and takes the height that
        // the bar leaves.
        return screen.add(std::make_unique<Pane>(Size{screen.width(), screen.height() - kTabBarRoom}));
    });
}

}  // namespace

UnionMsgLayer::UnionMsgLayer(Size size) : Layer(size) {
    auto& bar = add(ui::picture("secLVtagBg.png"), inside(Anchor::Top, {0, 12}));
    ui::TabStyle style = ui::kSubTabs;
    // Four tabs and their gaps must fit: a bar of 800 with a gap of 4 gives 195 each, 792 with the
    // three gaps between.
    style.width = bar.width() / 4 - style.gap - 1;

    auto tabs = ui::tabs(style);
    addSubTab<UnionIntroPane>(*this, *tabs, "L_jj");
    addSubTab<UnionMembersPane>(*this, *tabs, "L_cylb");
    addSubTab<UnionDonorsPane>(*this, *tabs, "L_jxph");
    addSubTab<UnionApplicantsPane>(*this, *tabs, "L_usqjr");
    bar.add(std::move(tabs), centered().named("mainMenu")).select(0);
}

}  // namespace game
