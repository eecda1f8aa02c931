#pragma once

#include "production/orders/OrderListLayer.h"
#include "production/rules/MonsterConfigStuct.h"

namespace game {

/// The monsters that one biological factory breeds. At the newbie guide's monster stage the first row opens by itself
/// and the list stands still.
class MonsterCreateLayer final : public OrderListLayer {
public:
    static MonsterCreateLayer* getInstance() { return Live<MonsterCreateLayer>::get(); }

    MonsterCreateLayer(Size size, int factoryPosition);

    void updateView();

private:
    Product productOf(const MonsterConfigStuct& monster) const;

    Live<MonsterCreateLayer> live_{this};
    int factoryPosition_;
};

}  // namespace game
