/*
 * Passes refresh requests on to whichever production views are open; a view that does not exist is
 * skipped, so callers need not know what is on screen.
 */
#include "production/Screens.h"

#include "production/orders/MonsterCreateLayer.h"
#include "production/orders/MonsterReformLayer.h"

namespace game {

void refreshProductionPanes() {
    if (auto* breeding = MonsterCreateLayer::getInstance()) breeding->updateView();
    if (auto* reform = MonsterReformLayer::getInstance()) reform->updateView();
    refreshResearchPane();
}

void refreshProductionStocks() {
    if (auto* list = Live<OrderListLayer>::get()) list->updateHeroData();
}

// Updates just the owned numbers of the open order list, without the full `updateView`.
void refreshOwnedCounts() {
    if (auto* list = Live<OrderListLayer>::get()) list->updateOwnedCounts();
}

}  // namespace game
