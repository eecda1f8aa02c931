/*
 * Fills a monster order panel with the cost, time and order action for breeding one monster in one
 * factory; the callbacks carry the factory's position, so the order goes to the right queue.
 */
#include "production/orders/MonsterCreateDetailLayer.h"

#include <algorithm>

#include "production/MonsterCreateData.h"
#include "production/orders/Orders.h"
#include "shell/Locallanguage.h"

namespace game {

MonsterCreateDetailLayer::MonsterCreateDetailLayer(Size size, const MonsterConfigStuct& monster, int factoryPosition,
                                                   bool guide)
    : MonsterOrderPanel(size, monster.type, monster.level, offerOf(monster, factoryPosition, guide)) {}

OrderPanel::Offer MonsterCreateDetailLayer::offerOf(const MonsterConfigStuct& monster, int factoryPosition,
                                                    bool guide) {
    // In the guide a count of 7 becomes 1, but 0 stays 0, so the order button is still disabled
    // when the player cannot pay.
    const auto affordable = [monster, guide] {
        const int count = MonsterCreateData::getMonsterCreateCount(monster);
        return guide ? std::min(count, 1) : count;
    };
    // The time is for one piece; the panel multiplies it by the number on the slider.
    return {.ingredients = resourcesOf(monster.cost(), "L_byt"),
            .secondsPerPiece = MonsterCreateData::getCreateTime(monster, factoryPosition, 1),
            .affordable = affordable,
            .buttonText = tr("L_scgw"),
            .placeOrder = [monster, factoryPosition](int number) { orderMonsters(monster, factoryPosition, number); },
            // The guide's own words ask for one.
            .explainsLimit = !guide};
}

}  // namespace game
