#include "battle/fight/GameOverLayer.h"

#include <algorithm>
#include <array>

#include "base/Hero.h"
#include "base/Screens.h"
#include "battle/fight/BattleLayer.h"
#include "battle/rules/Campaign.h"
#include "commander/Screens.h"
#include "engine/skeleton/Skeleton.h"
#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "world/Screens.h"

namespace game {
namespace {

constexpr int kGlowZ = 1;
constexpr int kContentZ = 2;
constexpr int kSettlingZ = 3;
constexpr float kHeadlineDelaySeconds = 0.4f;
constexpr float kButtonHeight = 50;
/// The most rewards whose names stand beside their icons.
constexpr std::size_t kRewardsBesideIcons = 4;
constexpr float kCrowdedNameSize = 18;
constexpr float kCrowdedIconScale = 0.8f;
/// How far the defeat banner makes way for the hints, as a share of the screen's width, and the gap that its wings
/// keep from the hints' panel.
constexpr float kBannerShift = 0.16f;
constexpr float kBannerGap = 14;
constexpr float kDefeatHeadlineY = 22;
/// From the banner's root: up to its ribbon, and sideways to clear its wings.
constexpr float kRibbonHeight = 140;
constexpr float kBannerReach = 240;
/// The hints' panel keeps this far from the battle's captions above it, and from the bottom of the screen.
constexpr float kPanelGap = 6;
constexpr float kPanelMargin = 20;
/// Just over the chapter map, which stays open.
constexpr int kBuildingZ = z::kScreen + 1;

AwardList rewardsOf(const Json& award) {
    AwardList rewards;
    for (const Json::Member& member : award.members()) rewards.emplace_back(member.key, member.value.asInt());
    return rewards;
}

/// The one thing that a gene dungeon drops.
AwardList geneCopyRewardOf(const Json& reply) {
    const auto key = [](std::string_view kind, const Json& drop, int first) {
        // One row, or a list of them as in a sweep.
        const Json& row = drop[0].isArray() ? drop[0] : drop;
        return fmt::format("{}_{}_{}_{}", kind, row[first].asInt(), row[first + 1].asInt(), row[first + 2].asInt());
    };
    if (reply["material"].isArray()) return {{fmt::format("Material_{}", reply["material"][0].asInt()), 1}};
    if (reply["gene"].isArray()) return {{key("Gene", reply["gene"], 1), 1}};
    if (reply["chip"].isArray()) return {{key("GeneChip", reply["chip"], 0), 1}};
    return {};
}

void openLaboratory() {
    openBuilding(Hero::getInstance().getDataByType(BuildingType::Laboratory), BuildingView::Function, kBuildingZ);
}

/// The last factory that is idle, if any is.
void openFactory() {
    const Hero& hero = Hero::getInstance();
    BuildingPtr chosen = hero.getDataByType(BuildingType::BiologicalFactory);
    for (const BuildingPtr& factory : hero.getBuildingByType(BuildingType::BiologicalFactory)) {
        if (!TimeController::getInstence().checkMonsterIsCreating(factory->getCoordinate())) chosen = factory;
    }
    openBuilding(chosen, BuildingView::Function, kBuildingZ);
}

void openCommandLevel() {
    openCommander(CommanderTab::Info, z::kAlert);
}

void openSkills() {
    openCommander(CommanderTab::Skills, z::kAlert);
}

void openCure() {
    openTroopsHub(TroopsTab::Cure);
}

/// A way to grow stronger.
struct Hint {
    std::string_view textKey;
    std::string_view buttonKey;
    std::string_view picture;
    std::optional<BuildingType> needs;
    /// What a tap on the disabled button says, while the building is missing.
    std::string_view missingKey;
    void (*open)();
};

constexpr std::array<Hint, 5> kHints{{
    {"L_yjkjzjsx", "L_yjkj", "secLVbotBn1.png", BuildingType::Laboratory, "L_xjsys", openLaboratory},
    {"L_jzgxhdsw", "L_jzsw", "secLVArmyBn01.png", BuildingType::BiologicalFactory, "L_xjswgc", openFactory},
    {"L_tigtl", "L_tgtl", "secLVbotBn1.png", {}, {}, openCommandLevel},
    {"L_tgjn", "L_tsjn", "secLVbotBn1.png", {}, {}, openSkills},
    {"L_xfsw", "L_zlbd", "secLVbotBn1.png", {}, {}, openCure},
}};

constexpr Color kDisabledCaption{150, 150, 150};

Action revealedLate() {
    return {act::delay(kHeadlineDelaySeconds), act::show()};
}

}  // namespace

GameOverLayer::GameOverLayer(GameOverType type, const Json& reply) : type_(type), won_(reply["win"].asInt() != 0) {
    setName("result");
    dim(180);
    // Back and Return answer as the OK button does, which every outcome shows.
    onBackKey([this] { close(); });
    onConfirmKey([this] { close(); });
    banner_ =
        &add(std::make_unique<Skeleton>("gameOver.json", "gameOver.atlas"), centered().offset(0, -50).z(kContentZ));
    if (won_ && type != GameOverType::Arena) stars_ = std::clamp(reply["star"].asInt(), 0, kStarsPerLevel);

    if (type == GameOverType::Arena || type == GameOverType::UnionCopy) {
        addRewards(rewardsOf(reply["award"]));
        addCloseButton(4);
    } else if (won_) {
        addRewards(type == GameOverType::Story ? rewardsOf(reply["award"]) : geneCopyRewardOf(reply));
        addMenuBtn();
    } else {
        initFailureUI();
    }
    // The skip button stands where the OK button comes, so a double click would close the result unread: the screen
    // takes no touch until its headline shows.
    auto& settling = add(ui::group(size()), centered().z(kSettlingZ).named("settling"));
    settling.swallowTouches();
    after(kHeadlineDelaySeconds, [&settling] { settling.remove(); });
}

void GameOverLayer::onEnter() {
    MusicManagement& music = MusicManagement::getInstance();
    music.stopBackgroundMusic();
    music.playerSound(won_ ? "win.mp3" : "failure.mp3");
}

void GameOverLayer::addRewards(const AwardList& rewards) {
    if (rewards.empty()) return;
    auto& band = add(ui::picture("VbonusBg.png"), centered().offset(0, -100).z(kContentZ).named("rewards"));
    const float iconWidth = pictures::sizeOf("Goods_1_1.png").width;
    if (rewards.size() > kRewardsBesideIcons) {
        addCrowdedRewards(band, rewards);
        return;
    }
    // A short row has room to spell its names out at full size.
    const float pitch = 3.5f * iconWidth;
    auto& row = band.add(ui::group({pitch * static_cast<float>(rewards.size()), band.height()}), centered());
    const float nameWidth = pitch - 1.25f * iconWidth;
    const float nameSize = GeneralMethod::awardNameSize(rewards, nameWidth);
    float x = 0;
    for (const auto& [key, amount] : rewards) {
        row.add(GeneralMethod::getAwardWithIconNameNumber(key, amount, nameWidth, nameSize),
                at(0, 0.5f, Anchor::Left).offset(x, 0));
        x += pitch;
    }
    row.shrinkToFit({std::min(band.width(), width()), band.height()});
}

// Beside their icons, five or more names would shrink out of reading, the long words of German and Russian first:
// each name goes under its icon instead, in one size for the whole row, and the amount onto the icon.
void GameOverLayer::addCrowdedRewards(Node& band, const AwardList& rewards) {
    const float pitch = std::min(band.width(), width()) / static_cast<float>(rewards.size());
    const float nameWidth = pitch - 8;
    // A name may take two lines; only a word wider than its column makes the whole row smaller.
    const float nameSize = GeneralMethod::awardNameSize(rewards, nameWidth, kCrowdedNameSize);
    const TextStyle nameStyle =
        font(nameSize).colored(color::kGold).wrapped(nameWidth, Align::Center).fitted(nameWidth, 3 * nameSize);
    auto& row = band.add(ui::group({pitch * static_cast<float>(rewards.size()), band.height()}), centered());
    float x = pitch / 2;
    for (const auto& [key, amount] : rewards) {
        auto icon = GeneralMethod::getAwardWithIconNumber(key, amount);
        icon->setScale(kCrowdedIconScale);
        row.add(ui::column(2, 0.5f, std::move(icon), ui::label(GeneralMethod::getAwardName(key), nameStyle)),
                at(0, 1, Anchor::Top).offset(x, -10));
        x += pitch;
    }
}

Node& GameOverLayer::addCloseButton(float outline) {
    return add(ui::button(
                   "secLVbotBn2.png", tr("L_define"), [this] { close(); }, font(24).outlined(outline)),
               at(0.5f, 0).offset(0, kButtonHeight).z(kContentZ).named("close"));
}

void GameOverLayer::addMenuBtn() {
    constexpr float kSpread = 200;
    Node& closeButton = addCloseButton(2);
    // The guide points at the middle, and lets no other spot be touched.
    const bool guided = Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Pve;
    if (guided || MonsterCreateData::getInstance().getCureMonsterCount() == 0) return;

    const Placement middle = at(0.5f, 0).offset(0, kButtonHeight).z(kContentZ);
    add(ui::label(tr("L_bdssts"), font(24).shadowed().fitted(0.9f * width())), middle.offset(0, 80));
    add(ui::button("secLVbotBn1.png", tr("L_zhiliao"), [this] { repairArmyBtn(); }), middle.offset(-kSpread, 0));
    closeButton.place(middle.offset(kSpread, 0));
}

void GameOverLayer::initFailureUI() {
    // Beside the hints the crest has less room. Its ribbon stays under the headline.
    const float scale = std::min(1.f, kBannerShift * width() / kBannerReach);
    banner_->place(
        centered().offset(kBannerShift * width() + kBannerGap, kDefeatHeadlineY - scale * kRibbonHeight).scaled(scale));
    addCloseButton(2).setPosition({banner_->x(), 100});

    const Size button = pictures::sizeOf("secLVbotBn2.png");
    // Below the battle's captions the panel may lack room for its whole height: it gives up some rather than cover one.
    const float room = height() - battleTrimDepth() - kPanelGap - kPanelMargin;
    auto& panel = add(ui::frame("AsecLVinfoBgN.png", {2.5f * button.width, std::min(8 * button.height, room)}),
                      at(0.5f, 0, Anchor::Right).offset(0, kPanelMargin + room / 2).z(kContentZ).named("hints"));
    panel.add(ui::label(tr("L_zdsbky"), font(20).colored(color::kRed).fitted(0.9f * panel.width())), at(0.5f, 0.9f));

    const TextStyle hintStyle = font(18).wrapped(0.48f * panel.width()).fitted(0, button.height);
    float y = 0.82f * panel.height() - button.height / 2;
    for (const Hint& hint : kHints) {
        panel.add(ui::label(tr(hint.textKey), hintStyle), at(0.05f, 0, Anchor::Left).offset(0, y));
        const bool usable = !hint.needs || Hero::getInstance().getDataByType(*hint.needs);
        const Placement place = at(0.96f, 0, Anchor::Right).offset(0, y);
        auto& jump =
            panel.add(ui::button(
                          std::string(hint.picture), tr(hint.buttonKey), [this, &hint] { layerJump(hint.open); },
                          usable ? ui::Button::kCaptionStyle : ui::Button::kCaptionStyle.colored(kDisabledCaption)),
                      place);
        jump.setSize(button);
        jump.setEnabled(usable);
        // A disabled button takes no touch: one laid over it says what is missing.
        if (!usable) panel.add(ui::touchArea(button, [&hint] { toast(tr(hint.missingKey)); }), place.named("missing"));
        y -= button.height + 0.03f * panel.height();
    }
}

void GameOverLayer::playAnimate() {
    if (!won_) {
        banner_->play("shibai");
        const bool besideHints = type_ == GameOverType::Story || type_ == GameOverType::GeneCopy;
        addHeadline(tr("L_zdsb"), besideHints ? Vec2{kBannerShift * width() + kBannerGap, kDefeatHeadlineY}
                                              : Vec2{0, 0.13f * height()});
        return;
    }
    banner_->play(stars_ == 0 ? "shengli" : fmt::format("shengli-{}", stars_));
    addHeadline(tr("L_zdsl"), {0, 90});
    auto& glow = add(ui::picture("guang.png"), centered().offset(0, 120).z(kGlowZ));
    glow.setVisible(false);
    glow.run({revealedLate(), act::forever(act::rotateBy(1, 90))});
}

void GameOverLayer::addHeadline(std::string text, Vec2 offset) {
    auto& headline = add(ui::label(std::move(text), font(28).shadowed().fitted(220 * banner_->scale().x)),
                         centered().offset(offset.x, offset.y).z(kContentZ));
    headline.setVisible(false);
    headline.run(revealedLate());
}

void GameOverLayer::close() {
    leaveFight();
    if (Hero::getInstance().getNewBieGuide() != NewbieGuideStage::Pve) return;

    closeLevelMap();
    closeStoryMap();
    NewbieGuideManager::finishStage(NewbieGuideStage::Pve);
}

void GameOverLayer::repairArmyBtn() {
    openTroopsHub(TroopsTab::Cure, z::kPopup);
    close();
}

void GameOverLayer::layerJump(void (*openScreen)()) {
    closeLevelMap();
    leaveFight();
    openScreen();
}

void GameOverLayer::leaveFight() {
    if (auto* battle = BattleLayer::getInstance()) battle->close();
    remove();
}

}  // namespace game
