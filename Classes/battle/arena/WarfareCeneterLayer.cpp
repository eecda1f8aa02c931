/*
 * Shows a single row for the arena, with a help button and an entry button that checks the hero's
 * level before opening the hub.
 */
#include "battle/arena/WarfareCeneterLayer.h"

#include "base/Hero.h"
#include "battle/Screens.h"
#include "battle/rules/Arena.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

void tipsBtn() {
    present(DetailedMsgLayer::createHelp("L_pvpgcTips_2"), z::kToast);
}

void goPVPBtn() {
    // A hero at exactly the unlock level gets in; below it there is only the toast.
    if (Hero::getInstance().getHeroLevel() < kArenaUnlockLevel) return toast(tr("L_pvpkqdj"));
    openArena();
}

}  // namespace

void openWarCenter(int zOrder) {
    present<WarfareCeneterLayer>(zOrder);
}

WarfareCeneterLayer::WarfareCeneterLayer() : SideScreen("bg1.png", tr("L_zzzx")) {
    auto& list = panel().add(ui::list({0.952f * panel().width(), 0.92f * panel().height()}), centered());
    auto& row = list.append(ui::frame("secLVtagBg.png", {list.width(), 134}));
    row.add(ui::picture("wargame.png"), at(0.02f, 0.5f, Anchor::Left));
    // The title starts at 0.3 of the row and is fitted to 0.28, so it ends by 0.58, left of the
    // help button centred at 0.64.
    row.add(ui::label(tr("P_jsyx"), titleFont(28).fitted(0.28f * row.width())), at(0.3f, 0.5f, Anchor::Left));
    row.add(ui::button("msg.png", tipsBtn), at(0.64f, 0.5f));
    row.add(ui::button("secLVHealthBn01.png", tr("P_jr"), goPVPBtn), at(0.85f, 0.5f));
}

}  // namespace game
