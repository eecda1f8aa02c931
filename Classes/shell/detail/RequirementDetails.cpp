/*
 * Builds the popups that tell the player what an upgrade or a stage asks for, with unmet
 * requirements in red. Skills and command levels list theirs as lines of text, while research and
 * buildings use a table that sets the need beside what the player has. The figures come from Hero,
 * CommandCenterData and the configuration at the moment of creation, so an open popup does not
 * follow later changes. Gene stages show their unlock level, whether they can be swept, and their
 * drops.
 */
#include <array>

#include "base/BuildingData.h"
#include "base/Hero.h"
#include "commander/rules/Commander.h"
#include "commander/rules/GeneDungeon.h"
#include "commander/skills/HeroSkillsData.h"
#include "production/rules/Research.h"
#include "shell/Awards.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailParts.h"
#include "shell/rules/Tokens.h"

namespace game {
namespace {

using detail::Page;
using detail::panelWidth;

constexpr TextStyle kHeading = font(22).colored(color::kCyan);

int ownedOfOther(int code) {
    return Hero::getInstance().getDataFromBackpack(code, GoodsType::Other).number;
}

std::string levelText(int level) {
    return fmt::format("LV.{}", level);
}

/// Three columns: what is asked for, how much of it, and how much the player has.
class RequirementTable {
public:
    RequirementTable() : page_(1.15f * panelWidth(), 4) {
        // The heading is an ordinary row without a picture, which is why addRow accepts an empty
        // one.
        addRow({}, tr("L_lb"), tr("M_xq"), tr("L_dqyy"), color::kCyan, color::kCyan);
    }

    void addLevel(std::string_view picture, std::string name, int needed, int current) {
        // Only the player's own figure turns red; the need stays white. Having exactly the level
        // asked for is enough.
        addRow(picture, std::move(name), levelText(needed), levelText(current), color::kWhite,
               shortageColor(current >= needed));
    }

    void addCommandCenter(int needed) {
        addLevel(GeneralMethod::getBuildPicName(BuildingType::CommandCenter), tr("J_zhzx"), needed,
                 CommandCenterData::getInstance().getLevel());
    }

    void addCosts(const ResourcesData& cost) {
        for (const ResourceKind& kind : kResourceKinds) {
            const std::int64_t need = cost.get(kind.type);
            const std::int64_t have = Hero::getInstance().getResNumberByType(kind.type);
            // A resource that is not asked for gets no row, so free items leave no zeros in the
            // table.
            if (need <= 0) continue;
            // Iron takes its picture from the key Goods_1_17 and not from its own awardKey.
            addRow(GeneralMethod::getAwardPicName(kind.type == ResourceType::Iron ? "Goods_1_17" : kind.awardKey),
                   tr(kind.nameKey), GeneralMethod::changeFloatToString(need), GeneralMethod::changeFloatToString(have),
                   color::kWhite, shortageColor(have >= need));
        }
    }

    Page& page() { return page_; }

private:
    static Color shortageColor(bool met) { return met ? color::kWhite : color::kRed; }

    void addRow(std::string_view picture, std::string name, std::string need, std::string have, Color color,
                Color haveColor) {
        NodePtr row = ui::group({page_.width(), 44});
        if (!picture.empty()) row->add(ui::icon(picture), inside(Anchor::Left).scaled(0.5f));
        // The columns are added in two calls because a call takes a single style, and the last
        // column has its own colour.
        ui::addColumns(*row, {{std::move(name), 0.29f, 0.38f}, {std::move(need), 0.61f}}, font(20).colored(color));
        ui::addColumns(*row, {{std::move(have), 0.87f}}, font(20).colored(haveColor));
        page_.add(std::move(row));
    }

    Page page_;
};

}  // namespace

DetailedMsgLayer::Ptr DetailedMsgLayer::create(const SkillsData& skill) {
    // The next level sets both requirements: a skill at level 4 needs hero level 5 and 5 of the
    // badges.
    const int next = skill.level + 1;
    return Page(1.15f * panelWidth())
        .title(fmt::format("{} {}", skill.name, levelText(skill.level)), Align::Left)
        .text(HeroSkillsData::getUpgradeDes(skill.type), font(24))
        .space(20)
        .text(tr("L_sjxq"), kHeading)
        .requirement(tr("L_zhgdj", {{"number", next}}), Hero::getInstance().getHeroLevel() >= next, 24)
        .requirement(tr("L_xqkjzz", {{"num", next}}), ownedOfOther(kHonourBadgeCode) >= next, 24)
        .popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::create(int level) {
    const Hero& hero = Hero::getInstance();
    const GameConfigData& config = GameConfigData::getInstance();
    // The bonus is a fraction, as the factors of 100 below show: 0.25 is displayed as +25%. It
    // also enters the chance itself.
    const float vipBonus = config.getFixedLevelVipData(hero.getVipLevel()).proCapSucRate;
    const float percent = captainUpgradeChance(config.getFixedCaptainUpgradeData(level).value, vipBonus) * 100;

    auto chance = ui::row(10, ui::label(tr("L_tscgjl", {{"success", fmt::format(" {:.2f}", percent)}})));
    // Without a VIP bonus the red addition is left out, so that no "+0%" appears.
    if (vipBonus > 0)
        chance->push(ui::label(fmt::format("+{}%", myConvert<int>(vipBonus * 100)), font(20).colored(color::kRed)));
    return Page(1.15f * panelWidth())
        .text(tr(
            "L_tssms",
            {{"wasp2", "\n\n"}, {"wasp1", "\n"}, {"level", level}, {"num", Hero::getArmyNumberOfCaptainLevel(level)}}))
        .add(std::move(chance))
        .space(20)
        .text(tr("L_sjxqlb"), kHeading)
        .requirement(tr("L_zhgdj", {{"number", level}}), hero.getHeroLevel() >= level, 20)
        .text(tr("L_txsyy", {{"number", ownedOfOther(kCommandBookCode)}}))
        .popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::create(const LabResDataStruct& research) {
    RequirementTable table;
    // The research level doubles as the command centre level it needs: research of level 6 asks
    // for a centre at 6.
    table.addCommandCenter(research.level);
    // A limit of zero means that no prestige is asked for, and the row is dropped.
    if (research.PrestigeLimit > 0) {
        table.addLevel("prestige.png", tr("L_kjdjE"), research.PrestigeLimit, Hero::getInstance().getPrestigeLevel());
    }
    table.addCosts(research.cost());

    Page& page = table.page();
    // The type's number names both the picture and the text: 3 gives powUp3.png and Lab_3.
    const int type = static_cast<int>(research.type);
    auto icon = ui::icon(fmt::format("powUp{}.png", type));
    icon->setScale(0.6f);
    auto effect = ui::label(tr(fmt::format("Lab_{}", type)), font(20).wrapped(page.width() - 64));
    // popup() takes the content out of the table's page before the table goes out of scope.
    return page.space(10).rule().space(10).add(ui::row(14, std::move(icon), std::move(effect))).popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::create(BuildingType type, int level) {
    RequirementTable table;
    // A building going from 4 to 5 needs a command centre at 5. The centre is exempt, as it would
    // otherwise have to reach its new level before upgrading to it.
    if (type != BuildingType::CommandCenter) table.addCommandCenter(level + 1);
    const ResourcesData cost = BuildingData::getNextUpdateData(type, level + 1);
    // Only these three resources are passed on, so the table is limited to them.
    table.addCosts({cost.getIron(), cost.getOil(), cost.getCrystal()});
    return table.page().popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::create(const GeneCopyStruct& stage) {
    constexpr std::array kDropColors{color::kWhite, color::kGreen, color::kCyan, Color{214, 130, 255}};
    Page page(detail::textPanelWidth());
    // The unlock line appears only while the hero is below the level, hence the fixed `false` that
    // makes it red.
    if (const int level = geneCopyUnlockLevel(stage.id); Hero::getInstance().getHeroLevel() < level) {
        page.requirement(tr("L_wjdjdd", {{"level", level}}), false);
    }
    // Sweeping takes exactly the full number of stars; otherwise the line shows the other text in
    // red.
    const bool sweepable = stage.star == kGeneCopyFullStars;
    page.requirement(tr(sweepable ? "L_ksd" : "L_dd3x"), sweepable)
        .rule()
        .text(tr("L_sjdl"), font(22).colored(color::kOrange));
    for (std::size_t i = 0; i < stage.objsFall.size(); ++i) {
        // The colour goes by the slot and not by the lines printed: if slot 1 is empty, slot 2 is
        // still cyan.
        if (!stage.objsFall[i].empty()) page.text(tr(stage.objsFall[i]), font(22).colored(kDropColors[i]));
    }
    return page.popup();
}

}  // namespace game
