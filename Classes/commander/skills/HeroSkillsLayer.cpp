/*
 * Builds the skills panel and carries the player's upgrade, reset and shop actions. Upgrades and
 * resets go to the server first; an accepted reply changes the local skills, badges and gems, and
 * then one refresh rewrites the labels and buttons. The rows are built once with blank texts, so
 * that refresh must run after they exist and after every change.
 */
#include "commander/skills/HeroSkillsLayer.h"

#include "base/Hero.h"
#include "commander/profile/HeroDetailLayer.h"
#include "commander/rules/Commander.h"
#include "commander/skills/HeroSkillsData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Goods.h"
#include "shell/rules/Tokens.h"
#include "tasks/Screens.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

constexpr std::string_view kRowPicture = "secLVtextBg01.png";
/// Where on the panel the newbie guide points at the first row's upgrade button.
constexpr Vec2 kFirstUpgrade{0.9f, 0.81f};

// While this holds, the list cannot be scrolled, which keeps the first upgrade button where the
// guide points.
bool isGuided() {
    return Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Last;
}

}  // namespace

HeroSkillsLayer::HeroSkillsLayer(Size size) : Layer(size) {
    badges_ = &add(ui::label({}, font(18).colored(color::kGold).shadowed({1, -1})),
                   inside(Anchor::TopLeft, {18, 18}).named("badges"));
    auto& bar = add(ui::picture("secLVbotBg.png"), inside(Anchor::Bottom, {0, 10}));
    const auto resetItemCallback = [this] { confirm(tr("L_sfhfbsczjn"), [this] { resetDefineItemCallback(); }); };
    bar.add(ui::button("secLVbotBn2.png", tr("L_cz"), resetItemCallback),
            at(0.45f, 0.5f, Anchor::Right).named("reset"));
    bar.add(ui::button("secLVbotBn1.png", tr("L_gm"), [this] { buyItemCallback(); }),
            at(0.55f, 0.5f, Anchor::Left).named("buy"));
    // The list stands on the button bar, so the bar has to be placed first. The refresh comes last
    // because it goes through the rows created here and writes to `badges_`.
    initScrollView(bar.box().top() + 2);
    updateLevelLabel();
}

std::string HeroSkillsLayer::getSkillDes(int level, int type) {
    return isSkillType(type) ? tr(skillTextKeys(type).row, {{"level", level}}) : "";
}

void HeroSkillsLayer::initScrollView(float bottom) {
    const Size row = GeneralMethod::getSizeFromImage(kRowPicture);
    // Puts the centre of the first row at the guide's height. In a panel 500 high with rows of 80,
    // the centre is at 405 and the list's top at 445.
    const float top = kFirstUpgrade.y * height() + row.height / 2;
    auto& list = add(ui::list({row.width, top - bottom}, 10), inside(Anchor::Bottom, {0, bottom}));
    for (const SkillsData& skill : HeroSkillsData::getInstatnce().skills()) list.append(createSkillSpr(skill));
    list.setTouchEnabled(!isGuided());
}

// Creates the level and description labels empty; `updateLevelLabel` fills them through the
// pointers stored in `rows_`.
NodePtr HeroSkillsLayer::createSkillSpr(const SkillsData& skill) {
    const int type = skill.type;
    auto row = ui::picture(kRowPicture);
    row->setName(fmt::format("skill{}", type));
    row->add(ui::icon(fmt::format("skill-{}.png", type)), at(0.065f, 0.5f).scaled(0.82f));
    row->add(ui::label(skill.name, font(20).colored(color::kGold).shadowed().fitted(290)),
             at(0.125f, 0.69f, Anchor::Left));
    auto& level = row->add(ui::label({}, font(20).shadowed()), at(0.52f, 0.69f, Anchor::Left).named("level"));
    auto& description = row->add(ui::label({}, font(18).colored(color::kSteel).fitted(510)),
                                 at(0.125f, 0.3f, Anchor::Left).named("skill_des"));

    // The offset runs from the row's centre but is measured in panel widths: with a panel 800 wide
    // the button sits 320 right of the centre, which is 0.9 of the panel when the row is centred
    // in it.
    auto& upgrade = row->add(ui::button("secLVupBn.png", [this, type] { upgradeItemCallback(type); }),
                             centered().offset((kFirstUpgrade.x - 0.5f) * width(), 0).named("upgradeItem"));
    // Captures the type and not the skill, so the details show the level at the time of the click.
    const auto detailItemCallback = [type] {
        present(DetailedMsgLayer::create(HeroSkillsData::getInstatnce().getSkillData(type)), z::kAlert);
    };
    row->add(ui::button("secLVinfo.png", detailItemCallback), leftOf(upgrade, 20).named("info"));
    // These are plain pointers to nodes inside the row, so a row that is removed must also leave
    // `rows_`.
    rows_.push_back({type, &level, &description, &upgrade});
    return row;
}

void HeroSkillsLayer::updateLevelLabel() {
    const Hero& hero = Hero::getInstance();
    for (const Row& row : rows_) {
        const int level = HeroSkillsData::getInstatnce().getSkillLevelByType(row.type);
        row.level->setText(fmt::format("LV.{}", level));
        row.description->setText(getSkillDes(level, row.type));
        // A skill may not pass the hero's level, and its next step must be affordable: at level 4
        // the button needs a hero of level 5 or more and 5 badges.
        row.upgrade->setEnabled(level < hero.getHeroLevel() &&
                                HeroSkillsData::checkMedalEnough(skillUpgradePrice(level)));
    }
    badges_->setText(tr("L_yygjzz", {{"number", hero.getDataFromBackpack(kHonourBadgeCode, kHonourBadgeType).number}}));
}

void HeroSkillsLayer::upgradeItemCallback(int type) {
    const int level = HeroSkillsData::getInstatnce().getSkillLevelByType(type);
    if (!HeroSkillsData::checkMedalEnough(skillUpgradePrice(level))) return;
    request(SocketRequestType::UpgradeSkill, {{"heroId", Hero::getInstance().getHeroNumber()}, {"type", type}},
            [this, type](const Reply& reply) { socketRequestCompleted(reply, type); });
}

// A refused reply leaves level and badges as they were. The type comes from the request, not from
// the reply.
void HeroSkillsLayer::socketRequestCompleted(const Reply& reply, int type) {
    if (!accepted(reply, Success::Negative)) return;
    HeroSkillsData::getInstatnce().upgradeSkill(type);
    updateLevelLabel();
    NewbieGuideManager::showNewGuide(GuideStep::Last_5);
}

void HeroSkillsLayer::resetDefineItemCallback() {
    if (!GeneralMethod::checkGoldNumber(kSkillResetGems)) return;
    request(SocketRequestType::ResetSkill, {{"heroId", Hero::getInstance().getHeroNumber()}},
            &HeroSkillsLayer::resetRequestCompleted);
}

// The number of badges to return comes from the reply, while the gem price is the same constant
// that was checked before the request. Both are booked before the refresh, which reads the badge
// count again.
void HeroSkillsLayer::resetRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    Hero& hero = Hero::getInstance();
    hero.updateMaterial(kHonourBadgeCode, kHonourBadgeType, reply["backHonor"].asInt(), true);
    hero.updateGems(kSkillResetGems, false);
    HeroSkillsData::getInstatnce().resetSkills();
    updateLevelLabel();
}

// The screen is closed last because this layer is part of it. Outside a `HeroDetailLayer` there is
// nothing to close.
void HeroSkillsLayer::buyItemCallback() {
    openItemShop(z::kScreen, GoodsType::Other);
    if (auto* screen = ancestor<HeroDetailLayer>()) screen->close();
}

}  // namespace game
