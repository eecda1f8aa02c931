#pragma once

#include "production/orders/MonsterOrderPanel.h"
#include "production/rules/MonsterReformStruct.h"

namespace game {

/// Orders one reform, which takes resources and as many monsters of the level below.
class MonsterReformDetailLayer final : public MonsterOrderPanel {
public:
    MonsterReformDetailLayer(Size size, const MonsterReformStruct& reform);

private:
    static Offer offerOf(const MonsterReformStruct& reform);
};

}  // namespace game
