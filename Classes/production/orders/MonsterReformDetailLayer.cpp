/*
 * Fills a monster order panel with a reform's offer: the shared four resources, plus one monster
 * of the level below for each piece.
 */
#include "production/orders/MonsterReformDetailLayer.h"

#include "production/MonsterCreateData.h"
#include "production/MonsterReformData.h"
#include "production/orders/Orders.h"
#include "shell/Locallanguage.h"

namespace game {
namespace {

OrderPanel::Ingredient oneMonster(int type, int level) {
    // The stock is a callback, so each refresh of the panel reads the current number of monsters.
    return {fmt::format("iconRes{}{}.png", type, level), MonsterCreateData::getMonsterName(type, level), 1,
            [type, level] { return MonsterCreateData::getInstance().getMonsterNumber(type, level); }};
}

}  // namespace

MonsterReformDetailLayer::MonsterReformDetailLayer(Size size, const MonsterReformStruct& reform)
    : MonsterOrderPanel(size, reform.type, reform.level, offerOf(reform)) {}

OrderPanel::Offer MonsterReformDetailLayer::offerOf(const MonsterReformStruct& reform) {
    std::vector<Ingredient> ingredients = resourcesOf(reform.cost(), "J_byt");
    // A reform to level 3 uses up a level 2 monster. Being last in the list, the monster is named
    // as the limit only if it covers fewer pieces than every resource does.
    ingredients.push_back(oneMonster(reform.type, reform.level - 1));
    return {.ingredients = std::move(ingredients),
            .secondsPerPiece = MonsterReformData::getReformTime(reform, 1),
            .affordable = [reform] { return MonsterReformData::getMonsterRefCount(reform); },
            .buttonText = tr("L_gz"),
            .placeOrder = [reform](int number) { orderReform(reform, number); }};
}

}  // namespace game
