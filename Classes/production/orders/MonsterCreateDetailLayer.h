#pragma once

#include "production/orders/MonsterOrderPanel.h"
#include "production/rules/MonsterConfigStuct.h"

namespace game {

/// Orders new monsters of one kind from one biological factory. In the newbie guide it offers a single one.
class MonsterCreateDetailLayer final : public MonsterOrderPanel {
public:
    MonsterCreateDetailLayer(Size size, const MonsterConfigStuct& monster, int factoryPosition, bool guide);

private:
    static Offer offerOf(const MonsterConfigStuct& monster, int factoryPosition, bool guide);
};

}  // namespace game
