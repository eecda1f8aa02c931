/*
 * Turns one prop recipe into the offer that the shared order panel works from, with infect and
 * honour badges as its ingredients, and adds the prop's description.
 */
#include "production/orders/EffectMakeDetailLayer.h"

#include "base/Hero.h"
#include "production/EffectMakeData.h"
#include "production/orders/Orders.h"
#include "shell/Awards.h"
#include "shell/Locallanguage.h"
#include "shell/rules/Tokens.h"

namespace game {
namespace {

constexpr Rect kCostTable{{125, 124}, {540, 120}};

std::int64_t honorItems() {
    return Hero::getInstance().getDataFromBackpack(kHonourBadgeCode, kHonourBadgeType).number;
}

}  // namespace

EffectMakeDetailLayer::EffectMakeDetailLayer(Size size, const EffectStruct& recipe)
    : OrderPanel(size, offerOf(recipe), kCostTable) {
    add(ui::label(GeneralMethod::getAwardDescribe(goodsKey(recipe.type, recipe.code)),
                  font(20).shadowed().wrapped(0.88f * size.width, Align::Center)),
        at(0.5f, 0.84f));
    // When a piece is affordable, the base constructor has already moved the slider to the largest
    // possible number, so this has to come after it. A later updateHeroData chooses the largest
    // again.
    choose(1);
}

// Runs before the base class is built, so it may use only the recipe; the callbacks keep their own
// copies of it.
OrderPanel::Offer EffectMakeDetailLayer::offerOf(const EffectStruct& recipe) {
    return {.ingredients = {resource(ResourceType::Infect, "J_gry", recipe.needInfect),
                            {"iconRes6.png", tr("M_kjzz"), recipe.needHonor, honorItems}},
            .secondsPerPiece = recipe.secondsFor(1),
            .affordable = [recipe] { return EffectMakeData::getMinCreateNum(recipe); },
            .numberWhenBroke = 0,
            .buttonText = tr("L_scgw"),
            .placeOrder = [recipe](int number) { orderProps(recipe, number); }};
}

}  // namespace game
