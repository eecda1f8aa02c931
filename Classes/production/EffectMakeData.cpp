/*
 * Loads the station's recipes and works out from them what can be offered and paid for; the list
 * is empty until `initData` has run.
 */
#include "production/EffectMakeData.h"

#include "base/Hero.h"
#include "shell/PlatformOperation.h"
#include "shell/rules/Tokens.h"

namespace game {

EffectMakeData& EffectMakeData::getInstance() {
    static EffectMakeData instance;
    return instance;
}

void EffectMakeData::initData() {
    recipes_ = loadRecipes(PlatformOperation::getUIPath());
}

// Two stocks limit the count: infect and the honour badges in the backpack.
int EffectMakeData::getMinCreateNum(const EffectStruct& recipe) {
    const Hero& hero = Hero::getInstance();
    return recipe.affordablePieces(hero.getHeroData().getInfect(),
                                   hero.getDataFromBackpack(kHonourBadgeCode, kHonourBadgeType).number);
}

std::vector<EffectStruct> EffectMakeData::getEffectDataVecWithNotVip() const {
    // The filter works on a copy, so `recipes_` stays whole for the VIP list.
    std::vector<EffectStruct> offered = recipes_;
    std::erase_if(offered, [](const EffectStruct& recipe) { return !recipe.isOfferedWithoutVip(); });
    return offered;
}

}  // namespace game
