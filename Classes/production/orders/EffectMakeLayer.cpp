/*
 * Lists the props that can be made, picking the recipes by the player's VIP level and giving each
 * row a callback that builds its order panel when needed.
 */
#include "production/orders/EffectMakeLayer.h"

#include "base/Hero.h"
#include "production/EffectMakeData.h"
#include "production/Screens.h"
#include "production/orders/EffectMakeDetailLayer.h"
#include "shell/Locallanguage.h"
#include "shell/rules/Goods.h"

namespace game {

NodePtr createPropsPane(Size size) {
    return std::make_unique<EffectMakeLayer>(size);
}

EffectMakeLayer::EffectMakeLayer(Size size) : OrderListLayer(size) {
    const EffectMakeData& data = EffectMakeData::getInstance();
    // The level is read once, while the pane is being built; a VIP level gained later shows when
    // the pane is created again.
    const std::vector<EffectStruct> recipes = Hero::getInstance().getVipLevel() >= kVipLevelForAllRecipes
                                                  ? data.getEffectDataVecWithVip()
                                                  : data.getEffectDataVecWithNotVip();
    std::vector<Product> products;
    // Walks backwards, so the last recipe in the data becomes the top row.
    for (auto it = recipes.rbegin(); it != recipes.rend(); ++it) products.push_back(productOf(*it));
    show(std::move(products));
}

OrderListLayer::Product EffectMakeLayer::productOf(const EffectStruct& recipe) {
    Product product;
    product.awardKey = goodsKey(recipe.type, recipe.code);
    product.picture = product.awardKey + ".png";
    product.name = tr(recipe.name);
    product.secondsPerPiece = recipe.secondsFor(1);
    // Copies the recipe, because the constructor's local vector is gone by the time these
    // callbacks run.
    product.owned = [recipe] { return Hero::getInstance().getDataFromBackpack(recipe.code, recipe.type).number; };
    product.makePanel = [recipe](Size size) { return std::make_unique<EffectMakeDetailLayer>(size, recipe); };
    return product;
}

}  // namespace game
