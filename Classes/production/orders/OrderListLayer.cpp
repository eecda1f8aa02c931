/*
 * Turns products into rows that unfold into order panels. A subclass hands its products to show,
 * which replaces the rows and then fills in their counts and arrow colours. A panel is made
 * through a callback when its row needs one, and the row remembers it weakly, so updateHeroData
 * reaches just the panels that still exist.
 */
#include "production/orders/OrderListLayer.h"

#include "production/MonsterCreateData.h"
#include "production/ProductRows.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Duration.h"

namespace game {
namespace {

constexpr float kOwnedLeft = 270;

}  // namespace

OrderListLayer::OrderListLayer(Size size)
    : Node(size), list_(add(std::make_unique<ui::UnfoldingList>(productRows::listSize(size)), centered())) {}

// Type 3 at level 2 gets the key "Monster_3_2". Time, lock, affordability and panel are left for
// the caller to set.
OrderListLayer::Product OrderListLayer::monsterProduct(int type, int level) {
    Product product;
    product.awardKey = fmt::format("Monster_{}_{}", type, level);
    product.picture = productRows::monsterIcon(type, level);
    product.name = MonsterCreateData::getMonsterName(type, level);
    product.owned = [type, level] { return MonsterCreateData::getInstance().getMonsterNumber(type, level); };
    return product;
}

// Both containers are cleared together, because the entries of rows_ point at headers and labels
// inside the list.
void OrderListLayer::show(std::vector<Product> products) {
    list_.clear();
    rows_.clear();
    for (Product& product : products) addRow(std::move(product));
    updateOwnedCounts();
    updateHeroData();
}

void OrderListLayer::addRow(Product product) {
    using namespace productRows;
    // Keeps the index, not a reference, since rows_ may move its entries as it grows. The index is
    // that of the entry pushed at the end of this method, so the callback must not run before
    // then.
    const auto makePanel = [this, index = rows_.size()](Size size) -> NodePtr {
        auto panel = rows_[index].product.makePanel(size);
        rows_[index].panel = *panel;
        return panel;
    };
    const bool locked = product.lockedUntil > 0;
    // A locked row gets no panel callback, and its title is narrower to leave room for the notice
    // on the right.
    auto& header = locked ? list_.addRow() : list_.addRow(makePanel);
    header.setName(product.awardKey);

    addHeading(header, product.picture, product.name, 24, locked ? 390 : 600);
    header.add(ui::duration(product.secondsPerPiece, font(20), product.spedUp),
               atPoint(kTextLeft, kLowerLine, Anchor::Left));
    auto& caption = header.add(ui::label(tr("M_yy_1"), font(20).colored(color::kSteel).fitted(130)),
                               atPoint(kOwnedLeft, kLowerLine, Anchor::Left));
    // Starts empty; show fills it through updateOwnedCounts once all rows are in place.
    auto& owned = header.add(ui::label({}, font(22).fitted(90)), rightOf(caption, 8).named("owned"));
    if (locked) {
        header.add(ui::label(tr("L_xyswc", {{"num", product.lockedUntil}}),
                             font(18).colored(color::kRed).wrapped(260, Align::Right)),
                   inside(Anchor::Right, {20, 0}));
    }
    // Comes last because the product is moved away here, while the lines above still read it.
    rows_.push_back({std::move(product), &header, &owned});
}

void OrderListLayer::updateHeroData() {
    for (const Row& row : rows_) {
        if (row.product.affordable) row.header->setArrowGray(!row.product.affordable());
        if (row.panel) row.panel->updateHeroData();
    }
}

void OrderListLayer::updateOwnedCounts() {
    for (const Row& row : rows_) row.owned->setText(std::to_string(row.product.owned()));
}

}  // namespace game
