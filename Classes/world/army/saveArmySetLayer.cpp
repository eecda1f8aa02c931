/*
 * Lists the formations as rows of buttons, and either saves the army handed in at opening or
 * passes a saved one to the caller. `createRow` settles what a row offers while the popup is
 * built, and the rows are not redrawn afterwards. That works because every button closes the
 * popup, except when a save is refused for an army without monsters.
 */
#include "world/army/saveArmySetLayer.h"

#include "base/Hero.h"
#include "shell/kit/FullScreen.h"
#include "shell/kit/Kit.h"
#include "world/army/Formations.h"

namespace game {
namespace {

constexpr float kRowHeight = 104;
constexpr Size kButtonSize{190, 54};

}  // namespace

saveArmySetLayer::saveArmySetLayer(const ArmyForm& army, OnLoad onLoad)
    : Popup({.title = tr("L_jbczx"), .size = {1.05_own, 1.9_own}, .dim = 180, .popsIn = false}),
      army_(army),
      onLoad_(std::move(onLoad)) {
    const float width = 0.92f * panel().width();
    auto& subtitle = panel().add(ui::label(tr("L_ybczx"), font(20).colored(color::kYellow).fitted(width)),
                                 inside(Anchor::TopLeft, {32, ui::Panel::kHeaderHeight + 12}));
    auto& list = panel().add(ui::list({width, subtitle.box().bottom() - 36}), inside(Anchor::Bottom, {0, 24}));
    for (int index = 0; index < kFormationCount; ++index) list.append(createRow(index, width));
}

// Replaces the pop-in that the constructor turns off: the popup starts displaced by
// `MainLayerMove` and slides to its resting place.
void saveArmySetLayer::onAttached() {
    setPosition(restingPosition() - VisibleRect::MainLayerMove());
    run(act::moveTo(FullScreen::kSlideSeconds, restingPosition()));
}

NodePtr saveArmySetLayer::createRow(int index, float width) {
    auto row = ui::group({width, kRowHeight});
    row->setName(fmt::format("formation{}", index));
    row->add(ui::plate("formTextBg.png", tr(fmt::format("L_zx_{}", index + 1)), font(18)), inside(Anchor::Top));

    const auto save = [this, index] { saveBtn(index); };
    const auto place = [&](NodePtr button, float x) { row->add(std::move(button), at(x, 0.33f)); };
    // A saved formation is offered whatever the VIP level, which is checked only for a row that
    // holds none. At level 2, rows 0 to 2 can be saved, while an unsaved row 3 leads to the gem
    // shop.
    if (const std::optional<ArmyForm> saved = getFormation(index)) {
        place(createButton("secLVHealthBn02.png", "L_fg", save), 0.25f);
        // Holds its own copy of the formation, as the local one is gone by the time of the tap.
        const auto load = [this, saved] {
            onLoad_(*saved);
            close();
        };
        place(createButton("secLVHealthBn01.png", "L_duqu", load), 0.75f);
    } else if (Hero::getInstance().getVipLevel() < index) {
        const auto recharge = [this] {
            openGemsShop();
            close();
        };
        place(createButton("secLVHealthBn01.png", "M_chongzhi", recharge), 0.5f);
    } else {
        place(createButton("secLVHealthBn02.png", "L_bc", save), 0.5f);
    }
    return row;
}

void saveArmySetLayer::saveBtn(int index) {
    // An empty army is no formation, and saved over one it would lose it.
    if (!hasMonsters(army_)) {
        alert(tr("L_mszbd"));
        return;
    }
    // The popup closes after a failed write too, so the toast is what tells the player the
    // outcome.
    toast(tr(saveFormation(index, army_) ? "L_zxbccg" : "L_zxbcsb"));
    close();
}

NodePtr saveArmySetLayer::createButton(std::string picture, std::string_view captionKey, std::function<void()> action) {
    auto button = ui::button(std::move(picture), std::move(action));
    button->setSize(kButtonSize);
    button->setCaption(tr(captionKey), font(20).outlined());
    return button;
}

}  // namespace game
