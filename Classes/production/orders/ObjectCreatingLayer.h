#pragma once

#include <string>

#include "engine/widgets/ListView.h"
#include "shell/Prelude.h"
#include "shell/rules/Countdowns.h"

namespace game {

struct Job;

/// A building's queue of props, new monsters or reforms. Every order can be cancelled, and the first, which is the
/// one that runs, finished for gems.
class ObjectCreatingLayer final : public Node {
public:
    /// `line` tells the two biological factories apart.
    ObjectCreatingLayer(Size size, ProductionQueueKind kind, int line);

    /// Builds the rows afresh from the countdowns.
    void initCell();

private:
    void createEffSpr(const EffectTimeStrcut& order);
    void createMonsterSpr(const MonsterTimeStruct& order);
    void reformMonsterSpr(const MonReformTimeStruct& order);
    template <class Order>
    void addRows(const std::vector<Order>& orders, void (ObjectCreatingLayer::*addOne)(const Order&),
                 std::string_view emptyKey);
    void addRow(std::string_view picture, std::string name, int number, int totalTime, const Job& job);

    Live<ObjectCreatingLayer> live_{this};
    ProductionQueueKind kind_;
    int line_;
    ListView& list_;
};

}  // namespace game
