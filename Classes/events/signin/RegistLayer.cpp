/*
 * Opens the sign-in screen with one of two pages: the seven-day page while getSevenDayNotReveice()
 * returns entries, otherwise the ordinary one with a help button. The choice is made once, in the
 * constructor, so a change to those entries does not swap the page of an open screen.
 */
#include "events/signin/RegistLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "events/Screens.h"
#include "events/signin/SevenDayPage.h"
#include "events/signin/SignInPage.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

void detailMsgItemCallback() {
    present(DetailedMsgLayer::create(tr("L_qdms", {{"waps", "\n\n"}})), z::kAlert);
}

}  // namespace

void openSignIn() {
    present<RegistLayer>(z::kHud);
}

RegistLayer::RegistLayer() : FramedScreen({.picture = "secLv3-Bg.png"}) {
    if (Hero::getInstance().getSevenDayNotReveice().empty()) {
        initUI();
    } else {
        initSevenDayUI();
    }
}

void RegistLayer::initUI() {
    // The title is set first, since the help button is placed 14 to its right.
    panel().setTitle(tr("L_qdhd"), titleFont(28));
    // Where the title would begin, should its text be missing.
    const Node* title = panel().child("title");
    const Placement place =
        title ? rightOf(*title, 14) : at(0, 1, Anchor::Left).offset(32, -ui::Panel::kHeaderHeight / 2);
    panel().add(ui::button("msg.png", detailMsgItemCallback), place.scaled(0.8f).named("help"));
    panel().add(std::make_unique<SignInPage>(panel().size()));
}

void RegistLayer::initSevenDayUI() {
    panel().setTitle(tr("L_qrdl"), titleFont(28));
    panel().add(std::make_unique<SevenDayPage>(panel().size()));
}

// The HUD is refreshed through a free function that needs nothing of this screen, so it can follow
// remove().
void RegistLayer::close() {
    remove();
    hud::updateLeftEffect();
}

}  // namespace game
