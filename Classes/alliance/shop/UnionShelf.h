#pragma once

#include "alliance/rules/UnionRecords.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "shell/kit/Layer.h"

namespace game {

struct UnionShopStruct;

/// One tab of the alliance shop. Its list is downloaded while the model has none, and then follows the pushes. An offer
/// that the shop table does not know cannot be bought.
class UnionShelf final : public Layer {
public:
    /// Numbered as their explanations are.
    enum class Kind { Goods = 1, Treasures };

    UnionShelf(Size size, Kind kind);

private:
    std::span<const UnionShopSaleStruct> sales() const;
    void updateUI();
    void createPropSpr(Node& cell, const UnionShopSaleStruct& sale);
    void addPrice(Node& row, const UnionShopStruct& offer, bool available, bool locked);

    void exchangeItemCallback(const UnionShopStruct& offer);
    void exchangeSocketRequested(const Reply& reply);

    Kind kind_;
    Label* contribution_;
    TableView* table_;
};

}  // namespace game
