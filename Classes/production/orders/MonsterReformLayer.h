#pragma once

#include "production/orders/OrderListLayer.h"
#include "production/rules/MonsterReformStruct.h"

namespace game {

/// The reforms of the bioengineered plant. A row shows the monster reached; the best biological factory unlocks it.
class MonsterReformLayer final : public OrderListLayer {
public:
    static MonsterReformLayer* getInstance() { return Live<MonsterReformLayer>::get(); }

    explicit MonsterReformLayer(Size size);

    void updateView();

private:
    static Product productOf(const MonsterReformStruct& reform);

    Live<MonsterReformLayer> live_{this};
};

}  // namespace game
