/*
 * Works out how far the player has come along each way of raising the battle power and what can be
 * done about it. One function per way reads the game's data and fills a `PowerAdvice`;
 * `paidWithGoods` and `genes` hold what two ways have in common. The result is a snapshot:
 * fractions, hints and the buildings to open are fixed when `adviseOnPower` is called, and only
 * the `open` functions run later.
 */
#include "base/power/PowerAdvice.h"

#include <algorithm>
#include <array>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/hud/QueueLabels.h"
#include "commander/Screens.h"
#include "commander/genes/GeneData.h"
#include "commander/skills/HeroSkillsData.h"
#include "production/LabResearchData.h"
#include "shell/Captioned.h"
#include "shell/Locallanguage.h"
#include "shell/kit/Bars.h"
#include "shell/rules/Goods.h"
#include "shell/rules/MonsterStruct.h"
#include "shell/rules/Tokens.h"

namespace game {
namespace {

/// A way that uses up an item, whose hint tells how many the player owns.
PowerAdvice paidWithGoods(std::string_view titleKey, float fraction, int code, std::string_view hintKey,
                          std::function<void()> open) {
    // The number owned goes into the hint alone. A player with none of the item can still go to
    // the screen, as `enabled` looks only at the fraction.
    const int owned = Hero::getInstance().getDataFromBackpack(code, GoodsType::Other).number;
    return {.titleKey = titleKey,
            .fraction = fraction,
            .picture = GeneralMethod::getGoodsName(GoodsType::Other, code),
            .hint = captioned(hintKey, owned),
            .enabled = fraction < 1,
            .open = std::move(open)};
}

PowerAdvice commandLevel() {
    const Hero& hero = Hero::getInstance();
    // The captain's level is measured against the hero's, so captain level 30 at hero level 40
    // counts as 0.75.
    return paidWithGoods("L_tsdj", ui::shareOf(hero.getCaptainLevel(), hero.getHeroLevel()), kCommandBookCode,
                         "L_yytss", [] { openCommander(CommanderTab::Info, z::kAlert); });
}

PowerAdvice skills() {
    const float fraction = ui::shareOf(HeroSkillsData::getInstatnce().getCurrentSkillToMaxPercent(), 1);
    return paidWithGoods("L_jndj", fraction, kHonourBadgeCode, "L_yykjzz",
                         [] { openCommander(CommanderTab::Skills, z::kAlert); });
}

PowerAdvice research() {
    const float fraction = ui::shareOf(LabResearchData::getInstance().getCompletePercentInBattlePower(), 1);
    const BuildingPtr laboratory = Hero::getInstance().getCloseToBuild(BuildingType::Laboratory);
    // Without a laboratory the pointer is null. The way is then disabled even if research is
    // incomplete, and `open` must not be run.
    const bool possible = fraction < 1 && laboratory;
    return {.titleKey = "L_kjdj",
            .fraction = fraction,
            .picture = "icbuild6.png",
            .hint = tr(possible ? "L_yzdkjsj" : "L_mqwfsjkj"),
            .enabled = possible,
            .open = [laboratory] { openBuilding(laboratory, BuildingView::Function); }};
}

/// `hintKeys` are in the order of `GeneAdvice::State`.
PowerAdvice genes(std::string_view titleKey, float fraction, const GeneAdvice& advice,
                  const std::array<std::string_view, 3>& hintKeys) {
    // The state decides, not the fraction: at the limit the way is closed and shows a fixed
    // picture, even if the fraction is below 1.
    const bool possible = advice.state != GeneAdvice::State::AtLimit;
    const GeneGoodsCode gene{.kind = advice.gene.type, .quality = advice.gene.quality, .useFor = advice.gene.useFor};
    return {.titleKey = titleKey,
            .fraction = ui::shareOf(fraction, 1),
            .picture = possible ? genePicture(gene) : "Task_1_4.png",
            .hint = tr(hintKeys.at(static_cast<std::size_t>(advice.state))),
            .enabled = possible,
            .open = [] { openGenes(); }};
}

PowerAdvice armySize() {
    const Hero& hero = Hero::getInstance();
    // One factor is widened first, so the product is computed in 64 bits and does not overflow an
    // int.
    const std::int64_t fullArmy = std::int64_t{kArmySlots} * hero.getTotalArmyNumber();
    // With a full army of 6000 and a present 4500, 1500 are missing and the fraction is 0.75. A
    // larger army than the full one counts as none missing.
    const std::int64_t missing = std::max<std::int64_t>(fullArmy - hero.getMaxArmyNumber(), 0);
    // Null when no factory is idle, which disables the way. The factory found here is the one that
    // `open` uses, even if another has become idle since.
    const BuildingPtr factory = hud::idleFactory();
    return {.titleKey = "L_czbdmb",
            .fraction = ui::shareOf(hero.getMaxArmyNumber(), static_cast<double>(fullArmy)),
            .picture = "icbuild8.png",
            .hint = tr("L_hcbd", {{"num", missing}}),
            .enabled = missing > 0 && factory,
            .open = [factory] { openBuilding(factory, BuildingView::Function); }};
}

}  // namespace

std::vector<PowerAdvice> adviseOnPower() {
    const GeneData& data = GeneData::getInstance();
    // This is also the order of the rows on the guide screen, whose detail texts are picked by row
    // number, so new ways or a new order need matching texts.
    return {
        commandLevel(),
        skills(),
        research(),
        genes("L_qhdj", data.getGeneUpgradeCompletePercent(), data.getGeneUpgradeState(),
              {"L_jywfqh", "L_jykyqh", "L_zybz"}),
        genes("L_tpdj", data.getGeneAlterCompletePercent(), data.getGeneAlterState(),
              {"L_jywftp", "L_jykytp", "L_tpclbz"}),
        armySize(),
    };
}

}  // namespace game
