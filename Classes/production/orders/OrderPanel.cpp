/*
 * Lets the player choose how many pieces to order and shows what they cost. The offer supplies
 * prices, stocks, time and the order action; the panel adds the slider, the button and the labels.
 * updateHeroData sets the range, the button and the limit line from the current stocks, then calls
 * updateLabelShow, which also runs whenever the slider moves.
 */
#include "production/orders/OrderPanel.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "production/rules/ProductionRules.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Duration.h"

namespace game {
namespace {

/// Where the newbie guide points, once the row has risen to the top of its list.
constexpr Vec2 kOrderButtonCenter{653, 34};
constexpr float kCostRowHeight = 38;
/// The line that says what sets the slider's top fits between the slider and the product's picture.
constexpr float kLimitWidth = 480;

}  // namespace

OrderPanel::OrderPanel(Size size, Offer offer, Rect table) : Node(size), offer_(std::move(offer)) {
    add(ui::frame("KK.png", {size.width, size.height - 2}), inside(Anchor::Bottom));

    auto costs = ui::column(4, 0, ui::HaveNeedRow::header(table.size.width));
    for (const Ingredient& ingredient : offer_.ingredients) {
        // Each row lives on the heap, so the pointer stays valid when the column moves into the
        // panel. costRows_ must keep the order of the ingredients, as updateLabelShow pairs them
        // by index.
        costRows_.push_back(&costs->push(std::make_unique<ui::HaveNeedRow>(Size{table.size.width, kCostRowHeight},
                                                                           ingredient.icon, ingredient.name)));
    }
    add(std::move(costs), atPoint(table.at(Anchor::Top), Anchor::Top));

    // The range of 1 to 1 only lasts until updateHeroData, which needs both slider and button to
    // exist.
    slider_ = &add(std::make_unique<ui::QuantitySlider>(500, 1, 1), atPoint(30, 56, Anchor::Left));
    slider_->onChange = [this](int) { updateLabelShow(); };
    orderButton_ = &add(ui::button(
                            "secLVbotBn1.png", offer_.buttonText, [this] { offer_.placeOrder(slider_->value()); },
                            font(30).outlined(2)),
                        atPoint(kOrderButtonCenter).scaled(0.84f).named("order"));
    updateHeroData();
}

OrderPanel::Ingredient OrderPanel::resource(ResourceType type, std::string_view nameKey, std::int64_t perPiece) {
    return {resourceIconName(type), tr(nameKey), perPiece,
            [type] { return Hero::getInstance().getResNumberByType(type); }};
}

// Every refresh moves the slider to the largest possible number, replacing the player's choice. If
// nothing is affordable, the slider is pinned to numberWhenBroke and the button disabled.
void OrderPanel::updateHeroData() {
    const int most = std::min(offer_.affordable(), kMaxOrder);
    if (most > 0) {
        slider_->setRange(1, most);
        choose(most);
    } else {
        slider_->setRange(offer_.numberWhenBroke, offer_.numberWhenBroke);
    }
    orderButton_->setEnabled(most > 0);
    // The old line goes first, so none is left over when there is no longer a limit to explain.
    if (limit_) limit_->remove();
    if (std::string why = limitText(most); !why.empty()) {
        const TextStyle style = font(18).shadowed({1, -1}).fitted(kLimitWidth);
        limit_ = add(ui::label(std::move(why), most > 0 ? style : style.colored(color::kRed)),
                     above(*slider_, 4).named("limit"));
    }
    updateLabelShow();
}

// Finds the ingredient that covers the fewest pieces. With 100 in stock at 30 each and 50 at 20
// each, they cover 3 and 2, so the second is named with 2, provided `most` is at least 2. If
// `most` is lower than that, something other than the ingredients sets the limit and no text is
// given.
std::string OrderPanel::limitText(int most) const {
    if (!offer_.explainsLimit) return {};
    const Ingredient* scarcest = nullptr;
    std::int64_t covered = kMaxOrder;
    for (const Ingredient& ingredient : offer_.ingredients) {
        // Free ingredients set no limit, and skipping them avoids a division by zero.
        if (ingredient.perPiece <= 0) continue;
        const std::int64_t pieces = std::max<std::int64_t>(ingredient.stock(), 0) / ingredient.perPiece;
        // Starting from kMaxOrder, only an ingredient that covers less than a full order is named;
        // on a tie the first one stays.
        if (pieces < covered) {
            covered = pieces;
            scarcest = &ingredient;
        }
    }
    if (scarcest && covered == 0) return tr("L_scbzy", {{"res", scarcest->name}});
    if (scarcest && covered <= most) return tr("L_sczdz", {{"res", scarcest->name}, {"num", covered}});
    if (most >= kMaxOrder) return tr("L_scmczd", {{"num", kMaxOrder}});
    return {};
}

void OrderPanel::updateLabelShow() {
    // With the slider at 0 the panel still shows the price and time of one piece.
    const int pieces = std::max(slider_->value(), 1);
    for (std::size_t i = 0; i < costRows_.size(); ++i) {
        const Ingredient& ingredient = offer_.ingredients[i];
        const std::int64_t stock = ingredient.stock();
        // The last argument compares the stock with the price of a single piece, whatever the
        // slider says.
        costRows_[i]->show(ingredient.perPiece * pieces, stock, stock >= ingredient.perPiece);
    }
    if (time_) time_->remove();
    // The product saturates, so a long time multiplied by many pieces cannot overflow.
    time_ = add(ui::duration(saturatingMultiply(offer_.secondsPerPiece, pieces), font(24)),
                above(*orderButton_, 6).named("orderTime"));
}

}  // namespace game
