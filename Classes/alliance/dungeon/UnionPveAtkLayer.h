#pragma once

#include "alliance/UnionScreen.h"

namespace game {

/// One stage of the alliance dungeon before the attack: the two goods that may be used in it, its rewards and what is
/// left of its enemies. Slots that an army lacks are empty.
class UnionPveAtkLayer final : public UnionScreen {
public:
    UnionPveAtkLayer(int chapter, int level);

private:
    struct Item {
        int code;
        bool used = false;
        Label* stock = nullptr;
        ui::Button* toggle = nullptr;

        void show() const;
    };

    void initScrollView(const Node& separator);
    NodePtr createPropsSpr(Item& item);

    void useItemCallback(Item& item);
    void buyDefineItemCallback(int code);
    void BuyGoodsOperateCompleted(const Reply& reply);
    void atkItemCallback();

    int chapter_;
    int level_;
    Item itemA_;
    Item itemB_;
};

}  // namespace game
