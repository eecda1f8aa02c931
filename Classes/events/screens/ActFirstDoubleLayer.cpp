/*
 * Lists the event's period, its details and four gifts in one scrolling list, with the recharge
 * button fixed below it. The first gift is a plain icon; the others come from a table and explain
 * themselves when tapped.
 */
#include "events/screens/ActFirstDoubleLayer.h"

#include "shell/kit/Kit.h"

namespace game {
namespace {

struct Gift {
    const char* picture;
    const char* nameKey;
    const char* awardKey;
    int number;
};

/// They come on top of the gem bonus.
constexpr Gift kGifts[] = {
    {"Goods_3_2.png", "Goods_3_2_name", "Goods_3_2", 1},
    {"prop.png", "Goods_3_14_name", "prop", 1},
    {"army1-4.png", "L_js_4", "Monster_1_4", 3},
};

// Places the gift in a grid of two by two: even indexes go left, and 0 and 1 form the upper row.
// Index 3 lands at 0.7 and 0.49. An index of 4 would fall on the same place as 2, so a fifth gift
// needs a new layout.
void addGift(Node& box, int index, NodePtr icon, std::string caption) {
    const Placement place = at(index % 2 == 0 ? 0.3f : 0.7f, index < 2 ? 0.95f : 0.49f, Anchor::Top);
    const Node& picture = box.add(std::move(icon), place.scaled(0.92f));
    box.add(ui::label(std::move(caption), font(17).colored(color::kPaleYellow).fitted(0.38f * box.width())),
            below(picture, 2));
}

}  // namespace

ActFirstDoubleLayer::ActFirstDoubleLayer() : EventScreen(ActivityId::FirstRecharge, "L_scsb") {
    auto& list = panel().add(ui::list({kContentWidth, 390}, 3), at(0.5f, 0.865f, Anchor::Top));
    list.append(section("L_hdsj", {{period()}}, 19));
    list.append(section("L_hdxq", {{tr("L_czTips_1")}}, 19));

    Node& gifts = list.append(box(232));
    addGift(gifts, 0, ui::icon("Task_3_2.png"), tr("L_sbjb"));
    int index = 1;
    for (const Gift& gift : kGifts) {
        // The reference outlives the loop because it names an element of the constant table.
        // Looping over copies would leave it dangling by the time of a tap.
        const auto explain = [&gift] { goodsClickShowDetail(gift.awardKey, gift.number); };
        addGift(gifts, index++, GeneralMethod::createIconItem("secLVicon-01.png", gift.picture, 0, explain),
                fmt::format("{} X{}", tr(gift.nameKey), gift.number));
    }
    panel().add(ui::button("secLVbotBn2.png", tr("M_chongzhi"), [this] { rechageItemCallabck(); }),
                at(0.5f, 0.035f, Anchor::Bottom).named("recharge"));
}

}  // namespace game
