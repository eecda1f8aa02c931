#pragma once

#include <functional>
#include <string>
#include <vector>

#include "production/orders/OrderPanel.h"
#include "shell/kit/UnfoldingList.h"

namespace game {

/// A building's list of what it can make, each row unfolding into its order panel.
class OrderListLayer : public Node {
public:
    /// Greys the arrows of what the player cannot pay for, and refreshes the open panels.
    void updateHeroData();
    void updateOwnedCounts();

protected:
    struct Product {
        /// The row is named after it.
        std::string awardKey;
        std::string picture;
        std::string name;
        int secondsPerPiece = 0;
        /// An event shortens that time.
        bool spedUp = false;
        std::function<int()> owned;
        /// The biological factory level that the player lacks for it; 0 when it can be ordered.
        int lockedUntil = 0;
        /// Empty for a row whose arrow never turns grey.
        std::function<bool()> affordable;
        std::function<std::unique_ptr<OrderPanel>(Size)> makePanel;
    };

    explicit OrderListLayer(Size size);

    /// A product that is a monster, with its picture, name and count filled in.
    static Product monsterProduct(int type, int level);
    /// Replaces all rows; those that were open are closed.
    void show(std::vector<Product> products);
    ui::UnfoldingList& list() const { return list_; }

private:
    struct Row {
        Product product;
        ui::UnfoldingList::Header* header = nullptr;
        Label* owned = nullptr;
        Weak<OrderPanel> panel{};
    };

    void addRow(Product product);

    Live<OrderListLayer> live_{this};
    ui::UnfoldingList& list_;
    std::vector<Row> rows_;
};

}  // namespace game
