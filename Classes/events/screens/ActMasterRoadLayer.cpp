/*
 * Lists the level road, one cell for each row of the table, with the rewards from left to right
 * and a claim button at the end. The button's state comes from ActivityData, and an accepted claim
 * marks the level there.
 */
#include "events/screens/ActMasterRoadLayer.h"

#include "events/ActivityData.h"
#include "events/Rewards.h"
#include "events/rules/Offers.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

void getItemCallback(int level) {
    claimReward(SocketRequestType::ReceiveMasterRoad, {{"level", level}},
                [level](const Reply&) { ActivityData::getInstance().receiveMonsterRoad(level); });
}

/// Gems and badges have small pictures of their own; goods come framed.
NodePtr rewardPicture(const std::string& awardKey) {
    const bool isGems = awardKey == "Gold";
    if (!isGems && awardKey != "Goods_4_3") return GeneralMethod::getAwardWithIcon(awardKey);
    auto picture = ui::picture(isGems ? EventScreen::kGemIcon : "iconRes6.png");
    picture->setScale(1.4f);
    return picture;
}

}  // namespace

ActMasterRoadLayer::ActMasterRoadLayer() : EventScreen(ActivityId::LevelRoad) {
    Node& banner = addBanner(panel(), {.illustration = "build1.png", .periodKey = "P_djs", .detailsKey = "L_dszljj"});
    addHelp(banner, [] { present(DetailedMsgLayer::createAct(tr("L_hdInfo")), z::kAlert); });
    ListView& list = addList(panel(), banner, 20);
    for (const AwardData& row : kLevelRoad) list.append(createScrollViewCell(row));
}

NodePtr ActMasterRoadLayer::createScrollViewCell(const AwardData& row) {
    // The button's callbacks copy this number, so they do not depend on the row after the cell is
    // built.
    const int level = row.level;
    NodePtr cell = box(94);
    cell->setName(fmt::format("level{}", level));
    cell->add(ui::label(fmt::format("LV.{}", level), font(30).colored(color::kPaleYellow)),
              at(0.03f, 0.5f, Anchor::Left));

    // The rewards start at 0.23 of the width and follow in steps of 0.2: three of them stand at
    // 0.23, 0.43 and 0.63. A fourth would be centered at 0.83, close to the claim button that ends
    // at 0.98.
    float share = 0.23f;
    for (const auto& [key, number] : row.awards()) {
        const Node& picture = cell->add(rewardPicture(key), at(share, 0.5f));
        cell->add(ui::label(fmt::format("X{}", number), font(30)), rightOf(picture, 6));
        share += 0.2f;
    }
    cell->add(rewardButton([level] { return ActivityData::getInstance().getMonsterRoadState(level); },
                           [level] { getItemCallback(level); }),
              at(0.98f, 0.5f, Anchor::Right));
    return cell;
}

}  // namespace game
