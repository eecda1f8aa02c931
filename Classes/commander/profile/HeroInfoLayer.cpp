/*
 * Builds the commander screen's information tab and carries a command level upgrade from the tap
 * to its booked result. The constructor adds panels whose changing labels start empty, then fills
 * them from `Hero`; later messages and calls run the same update methods. The layer checks and
 * sends an upgrade, but a free function handles the reply: it works on `Hero` and a static store
 * of payment kinds, and touches the layer only if one is open. A sent request leaves one entry in
 * that store and a reply takes one out, which keeps payments and replies paired.
 */
#include "commander/profile/HeroInfoLayer.h"

#include "base/Asked.h"
#include "base/Gems.h"
#include "base/Hero.h"
#include "base/rules/Progression.h"
#include "commander/Screens.h"
#include "commander/profile/HeroPrestigeLayer.h"
#include "commander/profile/HeroRankLayer.h"
#include "commander/profile/HeroRankingLayer.h"
#include "commander/profile/setNewNameLayer.h"
#include "commander/rules/Commander.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/EnergyPurchase.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "shell/TimeController.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Goods.h"
#include "shell/rules/Tokens.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

constexpr std::string_view kBarTrack = "secLVtimeBarBg.png";
constexpr TextStyle kHeading = font(20).colored(color::kGold).shadowed();
/// Where on the panel the newbie guide points at the command level's upgrade button.
constexpr Vec2 kCommandUpgrade{0.9f, 0.425f};
/// The left edge of the texts beside a row's icon.
constexpr float kTextX = 0.125f;

// Decides the way of payment: with a book in the backpack no gems are asked for, and without one
// the book's price in gems applies.
bool ownsCommandBook() {
    return Hero::getInstance().getDataFromBackpack(kCommandBookCode, kCommandBookType).number > 0;
}

// Looked up both for the check before sending and for the charge on the reply, so the two use the
// same table entry.
int commandBookPrice() {
    return GameConfigData::getInstance().getFixedGoodData(kCommandBookType, kCommandBookCode).price;
}

/// None for a player without a rank.
int dailyPrestige() {
    const MedalsConfig rank = GameConfigData::getInstance().getFixedMedalsData(Hero::getInstance().getMedalsLevel());
    return rank.level < 0 ? 0 : rank.increasePre;
}

/// Gives a row of the panel its icon and its two buttons, and returns the upgrade button.
ui::Button& furnishRow(Node& row, std::string_view awardKey, std::function<void()> explain,
                       std::function<void()> upgrade) {
    row.add(ui::icon(GeneralMethod::getAwardPicName(awardKey)), at(0.065f, 0.5f).scaled(0.82f));
    // The offset turns a share of the panel's width into a distance from the row's centre: 0.9 -
    // 0.5 = 0.4, so on a panel 1000 wide the button sits 400 to the right. The row must already
    // have its parent here, and must be centred on it, for the button to land where the guide
    // points.
    auto& button = row.add(ui::button("secLVupBn.png", std::move(upgrade)),
                           centered().offset((kCommandUpgrade.x - 0.5f) * row.parent()->width(), 0).named("upgrade"));
    row.add(ui::button("secLVinfo.png", std::move(explain)), leftOf(button, 20).named("info"));
    return button;
}

/// Each says whether the upgrade was paid for with gems rather than a book.
Asked<bool>& askedUpgrades() {
    // Static rather than a member of the layer, so that a reply arriving after the screen was
    // closed still finds how its upgrade was paid for.
    static Asked<bool> upgrades;
    return upgrades;
}

}  // namespace

// Does nothing while the tab is not open; the constructor reads the remaining time itself when it
// opens.
void refreshEnergyCountdown(int seconds) {
    if (auto* info = HeroInfoLayer::getInstance()) info->updatePowerLabel(seconds);
}

// The panels and the totals must be added before the updates below, which write through pointers
// that are null until then. `updateCommandUI` needs both the totals and the command panel.
HeroInfoLayer::HeroInfoLayer(Size size) : Layer(size) {
    addPlayerCard();
    addMedalPanel();
    totals_ = &add(ui::row(30), at(0.965f, 0.54f, Anchor::Right));
    battlePower_ = &totals_->push(ui::label({}, font(18).colored(color::kOrange)));
    battlePower_->setName("battlePower");
    totalTroops_ = &totals_->push(ui::label({}, font(18).colored(color::kCyan)));
    addCommandPanel();
    addPrestigePanel();

    showNewName();
    updatePowerUI();
    updateCommandUI();
    updatePrestigeUI();
    showBattlePower(GeneralMethod::changeFloatToString(Hero::getInstance().getBattlePower()));
    // These messages keep energy and prestige current. The command level has no such message here
    // and is refreshed by the upgrade's reply.
    listen({DispatchMsgType::PowerChanged}, [this] { updatePowerUI(); });
    listen({DispatchMsgType::PrestigeChanged}, [this] { updatePrestigeUI(); });
}

void HeroInfoLayer::addPlayerCard() {
    constexpr float kLeft = 140;
    constexpr float kBarWidth = 560;
    const Hero& hero = Hero::getInstance();
    add(ui::icon(GeneralMethod::getHeadPicFileName(hero.getSex()), "secLVpHeroBg.png"), atPoint(76, 396).scaled(0.76f));

    nameLine_ = &add(ui::row(10), atPoint(kLeft, 428, Anchor::Left));
    name_ = &nameLine_->push(ui::label({}, font(24).shadowed().fitted(500)));
    name_->setName("nickname");
    auto rename = ui::button("gaiming.png", [] { present<setNewNameLayer>(z::kAlert); });
    rename->setScale(0.78f);
    nameLine_->push(std::move(rename)).setName("rename");

    const TextStyle onBar = font(17).outlined(2);
    const int need = hero.getHeroLevelUpgradeTotalExp();
    auto& exp = add(ui::fillBar(kBarTrack, "userExpBar-M.png", kBarWidth), atPoint(kLeft, 394, Anchor::Left));
    // When no experience is needed for a next level, the bar is shown full, which also avoids
    // dividing by zero.
    exp.setShare(need > 0 ? ui::shareOf(hero.getLevelCurExp(), need) : 1);
    exp.add(ui::label(fmt::format("LV.{}", hero.getHeroLevel()), onBar), inside(Anchor::Left, {14, 0}));
    // Taken from the bar's own share so that text and bar agree, and cut off rather than rounded:
    // a share of 0.7475 reads 74%.
    exp.add(ui::label(fmt::format("{}%", wholePercent(exp.share())), onBar), at(0.8f, 0.5f));

    energy_ = &add(ui::fillBar(kBarTrack, "userpowerBar-M.png", kBarWidth), below(exp, 6).named("energy"));
    energy_->add(ui::label(tr("W_nl"), onBar), inside(Anchor::Left, {14, 0}));
    add(ui::button("secLVupBn.png", GeneralMethod::createBuyEnergyTips),
        rightOf(*energy_, 10).scaled(0.6f).named("buyEnergy"));
}

void HeroInfoLayer::addMedalPanel() {
    constexpr float kButtonScale = 0.72f;
    const Hero& hero = Hero::getInstance();
    const int rank = hero.getMedalsLevel();
    auto& box = add(ui::picture("payTextBg.png"), at(0.5f, 0.657f).named("medals"));
    box.add(ui::picture(GeneralMethod::getHonorPic(rank)), at(0.065f, 0.5f));
    box.add(ui::label(Hero::getRankName(rank), kHeading.fitted(360)), at(kTextX, 0.69f, Anchor::Left));
    // The rank's troops add to those of the hero level, so they are written as a bonus, as the command level's are.
    // A full-width colon holds its own space.
    const std::string caption = tr("W_dbsl");
    auto rankTroops =
        ui::row(caption.ends_with("：") ? 0.0f : 5.0f, ui::label(caption, font(16)),
                ui::label(fmt::format("+{}", hero.getArmyNumberOfMedalsLevel()), font(16).colored(color::kGreen)));
    rankTroops->setName("rankTroops");
    box.add(ui::row(24, std::move(rankTroops), ui::label(captioned("L_jungong", hero.getTotalMedals()), font(16))),
            at(kTextX, 0.3f, Anchor::Left));

    auto& ranks = box.add(ui::button("secLVbotBn2.png", tr("W_chlb"), [] { present<HeroRankLayer>(z::kAlert); }),
                          at(0.98f, 0.5f, Anchor::Right).scaled(kButtonScale).named("ranks"));
    box.add(ui::button("secLVbotBn1.png", tr("W_chpm"), [] { present<HeroRankingLayer>(z::kAlert); }),
            leftOf(ranks, 8).scaled(kButtonScale).named("ranking"));
}

void HeroInfoLayer::addCommandPanel() {
    auto& row = add(ui::picture("secLVtextBg01.png"), at(0.5f, kCommandUpgrade.y).named("commandBG"));
    // Explains the level after the present one: at command level 7 the details of level 8 open.
    // The level is read at the tap, so it is right after an upgrade too.
    const auto explain = [] {
        present(DetailedMsgLayer::create(Hero::getInstance().getCaptainLevel() + 1), z::kAlert);
    };
    commandUpgrade_ = &furnishRow(row, goodsKey(kCommandBookType, kCommandBookCode), explain,
                                  [this] { commandUpgradeItemCallback(); });
    commandLevel_ = &row.add(ui::label({}, kHeading), at(kTextX, 0.69f, Anchor::Left).named("commandLevel"));
    // The troops of the hero level are written once; only the green bonus to their right changes
    // with the command level.
    auto& troops = row.add(ui::label(captioned("W_dbsl", Hero::getInstance().getArmyNumberOfHeroLevel()), font(18)),
                           at(kTextX, 0.3f, Anchor::Left));
    commandTroops_ = &row.add(ui::label({}, font(18).colored(color::kGreen)), rightOf(troops, 6));
}

void HeroInfoLayer::addPrestigePanel() {
    auto& row = add(ui::frame("secLVtextBg01.png", {1_own, 126}), at(0.5f, 0.185f).named("prestige"));
    const auto explain = [] { present(DetailedMsgLayer::createHelp("W_swms"), z::kAlert); };
    furnishRow(row, "Prestige", explain, [] { present<HeroPrestigeLayer>(z::kAlert); });
    prestigeLevel_ = &row.add(ui::label({}, kHeading), at(kTextX, 0.78f, Anchor::Left));
    row.add(ui::label(tr("W_mrklq", {{"number", dailyPrestige()}}), font(18).fitted(500)),
            at(kTextX, 0.53f, Anchor::Left));
    prestige_ = &row.add(ui::fillBar(kBarTrack, "userExpBar-M.png", 500), at(kTextX, 0.25f, Anchor::Left));
}

// The row must be laid out again after the text is set, because the rename button follows the name
// and a new name has another width.
void HeroInfoLayer::showNewName() {
    name_->setText(Hero::getInstance().getHeroNickName());
    nameLine_->layOut();
}

// Writes only the text over the bar. Below the ceiling the countdown follows in brackets; at or
// above it there is none. The energy itself is read from `Hero`, so the caller passes just the
// seconds.
void HeroInfoLayer::updatePowerLabel(int seconds) {
    const int energy = Hero::getInstance().getPower();
    std::string text = fmt::format("{}/{}", GeneralMethod::amountText(energy), kEnergyCeiling);
    if (energy < kEnergyCeiling) {
        // German and Russian set a bracket off from the word before it.
        const LanguageType language = Locallanguage::share().localizedType;
        const bool spaced = language == LanguageType::German || language == LanguageType::Russian;
        text += fmt::format("{}({})", spaced ? " " : "", ui::countdownText(seconds));
    }
    energy_->setText(std::move(text), font(17).outlined(2));
}

// Moves the bar as well as the text, for when the energy itself has changed and not just the time
// left.
void HeroInfoLayer::updatePowerUI() {
    energy_->setShare(ui::shareOf(Hero::getInstance().getPower(), kEnergyCeiling));
    updatePowerLabel(TimeController::getInstence().getPowerTime());
}

void HeroInfoLayer::updateCommandUI() {
    const Hero& hero = Hero::getInstance();
    commandLevel_->setText(captioned("W_tx", hero.getCaptainLevel()));
    commandTroops_->setText(fmt::format("+{}", hero.getArmyNumberOfCaptainLevel()));
    // The command level may not pass the hero level: with both at 12 the button is off, with the
    // command level at 11 it is on.
    commandUpgrade_->setEnabled(hero.getCaptainLevel() < hero.getHeroLevel());
    // Total troops and battle power are read again along with the level, so that the sums at the
    // top match the row below.
    totalTroops_->setText(captioned("W_dbsl", hero.getTotalArmyNumber()));
    showBattlePower(GeneralMethod::changeFloatToString(hero.getBattlePower()));
}

// Laying out the row again keeps the troops' label clear of the battle power, whose text changes
// in width.
void HeroInfoLayer::showBattlePower(const std::string& power) {
    battlePower_->setText(captioned("M_zdl_1", power));
    totals_->layOut();
}

void HeroInfoLayer::updatePrestigeUI() {
    const Hero& hero = Hero::getInstance();
    prestigeLevel_->setText(captioned("W_sw", hero.getPrestigeLevel()));
    prestige_->setProgress(hero.getPrestigeExp(), hero.getPrestigeUpgradeNeedExp());
}

// Only an upgrade for gems asks first; with a book in hand the request goes out at once.
void HeroInfoLayer::commandUpgradeItemCallback() {
    if (ownsCommandBook()) {
        upgradeCommandConnectSocket();
    } else {
        confirm(tr("L_gmts"), [this] { upgradeCommandConnectSocket(); });
    }
}

void HeroInfoLayer::upgradeCommandConnectSocket() {
    // Asked again here rather than passed in, since the backpack may have changed while the
    // confirmation was open. The answer is stored with the request, so the reply is booked by what
    // held when it was sent.
    const bool withGems = !ownsCommandBook();
    // Too few gems end the attempt before anything is sent or stored. An entry is pushed only if
    // `request` reports success, as an entry without a request would be taken by a later reply.
    if (withGems && !GeneralMethod::checkGoldNumber(commandBookPrice())) return;
    // The reply goes to `receiveCommandUpgraded`; the callback only keeps the waiting view up until then.
    if (request(GameOperateType::UpgradeCaptain, {}, [](const Reply&) {})) askedUpgrades().push(withGems);
}

void receiveCommandUpgraded(const Reply& reply) {
    // Taken before the reply is judged, so that a refused reply uses up its entry as well.
    // Otherwise the next reply would be booked with this one's payment. A reply with no entry
    // changes nothing.
    const auto paidWithGems = askedUpgrades().take();
    if (!paidWithGems || !accepted(reply)) return;
    Hero& hero = Hero::getInstance();
    if (reply["success"].asInt() == 1) {
        // Raised first, because the toast and the layer read the new level and its troops back
        // from `Hero`: from 7 the toast names level 8.
        hero.setCaptainLevel(hero.getCaptainLevel() + 1);
        toast(tr("L_tssj", {{"level", hero.getCaptainLevel()}, {"num", hero.getArmyNumberOfCaptainLevel()}}));
        if (auto* screen = HeroInfoLayer::getInstance()) screen->updateCommandUI();
    } else {
        toast(tr("L_sjsb"));
    }

    // Stands outside the branch above, so an accepted reply is paid for whether the upgrade
    // succeeded or failed. The payment is either the book's price in gems or one book.
    if (*paidWithGems) {
        chargeGems(commandBookPrice(), "购买统率书升级");
    } else {
        hero.updateMaterial(kCommandBookCode, kCommandBookType, 1, false);
    }
    // The guide moves on after a failed upgrade too.
    NewbieGuideManager::showNewGuide(GuideStep::Last_3);
}

// Drops the payments still waiting; a reply that comes afterwards finds no entry and is ignored.
void forgetAskedUpgrades() {
    askedUpgrades().clear();
}

}  // namespace game
