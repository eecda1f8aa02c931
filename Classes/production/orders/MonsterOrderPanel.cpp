/*
 * Adds the monster's picture, strength and info button to the left and corner of an order panel,
 * and supplies the resource ingredients that the breeding and reform panels share.
 */
#include "production/orders/MonsterOrderPanel.h"

#include "production/MonsterCreateData.h"
#include "world/Screens.h"

namespace game {
namespace {

// The cost rows take its width of 356 and hang from its top edge, which leaves the left side to
// the picture and statistics.
constexpr Rect kCostTable{{372, 112}, {356, 240}};

NodePtr statistic(std::string_view icon, std::string text) {
    return ui::row(8, ui::picture(icon, {34, 34}), ui::label(std::move(text), font(20).shadowed({1, -1}).fitted(116)));
}

}  // namespace

// The base class has finished the slider, costs and button before any of this is added, so the
// offer can be moved into it.
MonsterOrderPanel::MonsterOrderPanel(Size size, int type, int level, Offer offer)
    : OrderPanel(size, std::move(offer), kCostTable) {
    const MonsterConfigStuct& monster = MonsterCreateData::getInstance().getConfigStruct(type, level);
    add(ui::picture(MonsterCreateData::getMonsterPicName(type, level), {176, 236}), atPoint(100, 228));
    add(ui::column(18, 0, statistic("iconM-HP.png", std::to_string(monster.hp)),
                   statistic("iconM-Atk.png", std::to_string(monster.atk)),
                   statistic(fmt::format("atkEff{}.png", type), MonsterCreateData::getAtkString(type))),
        atPoint(196, 236, Anchor::Left));
    add(ui::button("secLVinfo.png", [type, level] { openMonsterInfo(type, level); }),
        inside(Anchor::TopRight, {8, 10}).named("info"));
}

// The order counts: when two resources run out at the same number of pieces, the panel's limit
// line names the earlier one. A resource with a price of 0 still gets a row but is never named as
// the limit.
std::vector<OrderPanel::Ingredient> MonsterOrderPanel::resourcesOf(const ResourcesData& cost,
                                                                   std::string_view virusKey) {
    using enum ResourceType;
    return {resource(Iron, "J_tk", cost.getIron()), resource(Oil, "J_sy", cost.getOil()),
            resource(Crystal, "J_sj", cost.getCrystal()), resource(Virus, virusKey, cost.getVirus())};
}

}  // namespace game
