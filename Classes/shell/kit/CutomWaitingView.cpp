/*
 * Shows and removes the single waiting view, which the static functions find through Live.
 */
#include "shell/kit/CutomWaitingView.h"

#include "shell/kit/Effects.h"

namespace game {

void CutomWaitingView::CreateWaitingAction(bool delayed) {
    // Calls are not counted: a second one keeps the first view and its delay, and one
    // DeleteWaitingAction ends the wait.
    if (!isWaiting()) present<CutomWaitingView>(z::kWaiting, delayed);
}

void CutomWaitingView::DeleteWaitingAction() {
    if (CutomWaitingView* shown = Live<CutomWaitingView>::get()) shown->remove();
}

CutomWaitingView::CutomWaitingView(bool delayed) {
    setName("waitingView");
    auto& spinner = add(std::make_unique<Sprite>(), centered());
    spinner.run(act::forever(GeneralMethod::createAnimate("loading", 1, 14)));
    if (delayed) {
        spinner.setVisible(false);
        spinner.run({act::delay(0.8f), act::show()});
    }
}

}  // namespace game
