/*
 * Builds the list of reforms from the reform data, with each row showing the monster that results
 * and unfolding into the panel that orders it.
 */
#include "production/orders/MonsterReformLayer.h"

#include "base/Hero.h"
#include "production/MonsterReformData.h"
#include "production/Screens.h"
#include "production/orders/MonsterReformDetailLayer.h"

namespace game {

NodePtr createReformPane(Size size) {
    return std::make_unique<MonsterReformLayer>(size);
}

MonsterReformLayer::MonsterReformLayer(Size size) : OrderListLayer(size) {
    updateView();
}

void MonsterReformLayer::updateView() {
    const auto& reforms = MonsterReformData::getInstance().getRefVec();
    std::vector<Product> products;
    // Walks backwards, so the last reform in the data becomes the top row.
    for (auto it = reforms.rbegin(); it != reforms.rend(); ++it) products.push_back(productOf(*it));
    show(std::move(products));
}

OrderListLayer::Product MonsterReformLayer::productOf(const MonsterReformStruct& reform) {
    Product product = monsterProduct(reform.type, reform.level);
    product.secondsPerPiece = MonsterReformData::getReformTime(reform, 1);
    // Unlike breeding, this does not depend on one factory's position: the highest level among
    // them decides. With a best level of 3 and a limit of 4 the row is locked until 4.
    if (Hero::getInstance().getMaxLevelByType(BuildingType::BiologicalFactory) < reform.levelLimit) {
        product.lockedUntil = reform.levelLimit;
    }
    product.affordable = [reform] { return MonsterReformData::isResFull(reform); };
    product.makePanel = [reform](Size size) { return std::make_unique<MonsterReformDetailLayer>(size, reform); };
    return product;
}

}  // namespace game
