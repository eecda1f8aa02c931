/*
 * Builds the breeding list of one factory from the monster configuration and ties it to the newbie
 * guide. Each rebuild makes all products anew, replaces the rows, and then applies the guide's
 * state to the new list. The factory's position follows every product into its time, its lock and
 * its order panel.
 */
#include "production/orders/MonsterCreateLayer.h"

#include "base/Hero.h"
#include "events/ActivityData.h"
#include "production/MonsterCreateData.h"
#include "production/Screens.h"
#include "production/orders/MonsterCreateDetailLayer.h"
#include "production/rules/ProductionRules.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

bool isGuideBreeding() {
    return Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Monster;
}

}  // namespace

NodePtr createBreedingPane(Size size, int line) {
    return std::make_unique<MonsterCreateLayer>(size, line);
}

MonsterCreateLayer::MonsterCreateLayer(Size size, int factoryPosition)
    : OrderListLayer(size), factoryPosition_(factoryPosition) {
    // The rows are built first, so that they exist when the guide step is shown.
    updateView();
    NewbieGuideManager::showNewGuide(GuideStep::Monster_2);
}

void MonsterCreateLayer::updateView() {
    const auto& monsters = MonsterCreateData::getInstance().getConfigVec();
    std::vector<Product> products;
    // Walks backwards: the last configured monster is the top row, which is also the one that the
    // guide opens.
    for (auto it = monsters.rbegin(); it != monsters.rend(); ++it) products.push_back(productOf(*it));
    show(std::move(products));

    // After every rebuild, or the guide would be left pointing at a button that has gone.
    list().setLocked(isGuideBreeding());
    if (isGuideBreeding()) list().toggle(0);
}

OrderListLayer::Product MonsterCreateLayer::productOf(const MonsterConfigStuct& monster) const {
    Product product = monsterProduct(monster.type, monster.level);
    product.secondsPerPiece = MonsterCreateData::getCreateTime(monster, factoryPosition_, 1);
    product.spedUp = ActivityData::getInstance().getRateUpWholePlayer() > 0;
    // Judged by this factory alone. With a level of 3 and a limit of 5 the row is locked until 5;
    // at exactly 5 it is open.
    if (breedingLevel(Hero::getInstance().getBuildingValues(), factoryPosition_) < monster.levelLimit) {
        product.lockedUntil = monster.levelLimit;
    }
    product.affordable = [monster] { return MonsterCreateData::isResFull(monster); };
    // The guide stage is asked when the row unfolds, not when the list is built.
    product.makePanel = [monster, line = factoryPosition_](Size size) {
        return std::make_unique<MonsterCreateDetailLayer>(size, monster, line, isGuideBreeding());
    };
    return product;
}

}  // namespace game
