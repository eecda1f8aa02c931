/*
 * Shows the medal ranks as pages to leaf through, under a summary of the player's own rank and
 * medals. Each page is built from one entry of the rank table, with the requirements measured
 * against `Hero`. Everything is read once, when the popup is built, and nothing here refreshes it.
 */
#include "commander/profile/HeroRankLayer.h"

#include "base/Hero.h"
#include "commander/PageArrows.h"
#include "commander/rules/Commander.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

// Shared by the header, the lines under the headings and the entries, so that their edges meet.
constexpr float kPageWidth = 460;

NodePtr heading(std::string_view key) {
    return ui::column(2, 0, ui::label(tr(key), font(20).colored(color::kCyan)), ui::line("buffBgLine.png", kPageWidth));
}

NodePtr entry(std::string_view key, std::string value, Color color) {
    auto line = ui::group({kPageWidth, 24});
    line->add(ui::label(tr(key), font(18).fitted(0.65f * kPageWidth)), inside(Anchor::Left, {14, 0}));
    line->add(ui::label(std::move(value), font(18).colored(color)), inside(Anchor::Right, {14, 0}));
    return line;
}

// Red marks a requirement not yet met. Having exactly enough counts as met: of 500 needed, 499
// shows red and 500 white.
NodePtr condition(std::string_view key, int need, std::int64_t have) {
    return entry(key, std::to_string(need), have < need ? color::kRed : color::kWhite);
}

// The unit follows the number directly, so an amount of 5 with "%" reads "+ 5%".
NodePtr reward(std::string_view key, int amount, std::string_view unit = {}) {
    return entry(key, fmt::format("+ {}{}", amount, unit), color::kGreen);
}

NodePtr createRankSpr(const MedalsConfig& rank) {
    const Hero& hero = Hero::getInstance();
    auto header = ui::frame("secLVresTextBg.png", {kPageWidth, 52});
    header->add(ui::row(10, ui::picture(GeneralMethod::getHonorPic(rank.level), {46, 46}),
                        ui::label(Hero::getRankName(rank.level), font(22).colored(color::kGold).fitted(360))),
                centered().named("rankPage"));
    // Attack and health are stored as fractions and turned into whole percent: 0.05 becomes 5. A
    // total limit below 1 means there is none, and a word is shown instead of the number.
    return ui::column(
        5, 0.5f, std::move(header), heading("L_dctj"), condition("L_sxjg", rank.needMedals, hero.getTotalMedals()),
        condition("L_sxdj", rank.needLevel, hero.getHeroLevel()),
        entry("L_rsxz", rank.totalLimit < 1 ? tr("L_wu") : std::to_string(rank.totalLimit), color::kWhite),
        heading("L_dcjl"), reward("W_dbsl_1", rank.armyNum), reward("L_jcgj", wholePercent(rank.proAtk), "%"),
        reward("L_jcxl", wholePercent(rank.proHp), "%"), reward("L_mrsw", rank.increasePre));
}

}  // namespace

HeroRankLayer::HeroRankLayer()
    : Popup({.title = tr("W_ch"), .picture = "secLVchaArmyBgN.png", .size = {1_own, 2_own}, .popsIn = false}) {
    addSummary();
    initPageView();
    // The panel grows from a fifth of its size to full size in 0.3 seconds. The popup's own
    // entrance is switched off above, so the two do not both drive the scale.
    panel().setScale(0.2f);
    panel().run(act::scaleTo(0.3f, 1));
}

void HeroRankLayer::addSummary() {
    const Hero& hero = Hero::getInstance();
    const int rank = hero.getMedalsLevel();
    auto& strip = panel().add(ui::picture("payTextBg.png"), at(0.5f, 0.85f, Anchor::Top));
    strip.add(ui::picture(GeneralMethod::getHonorPic(rank)), at(0.065f, 0.5f));
    strip.add(ui::label(Hero::getRankName(rank), font(20).colored(color::kGold).fitted(260)),
              at(0.12f, 0.5f, Anchor::Left));
    strip.add(ui::column(4, 0, ui::label(captioned("L_jrhdjg", hero.getTodayMedals()), font(18)),
                         ui::label(captioned("L_ljjg", hero.getTotalMedals()), font(18))),
              at(0.48f, 0.5f, Anchor::Left));
    const auto explain = [] { present(DetailedMsgLayer::createHelp("L_rnak"), z::kAlert); };
    strip.add(ui::button("secLVinfo.png", explain), at(0.97f, 0.5f, Anchor::Right).named("info"));
}

void HeroRankLayer::initPageView() {
    // A width of 0.9 starting at 0.05 leaves the same margin on both sides.
    auto& pages = panel().add(std::make_unique<PagedScrollView>(Size{0.9f * panel().width(), 0.65f * panel().height()}),
                              at(0.05f, 0.05f, Anchor::BottomLeft));
    for (const MedalsConfig& rank : GameConfigData::getInstance().getMedalsConfigData()) {
        pages.addPage().add(createRankSpr(rank), centered());
        // Pages are counted from 1 here: right after a page is added, the count is that page's
        // number, so a match on the third entry shows page 3. Without a match no page is chosen.
        if (rank.level == Hero::getInstance().getMedalsLevel()) pages.showPage(pages.pageCount());
    }
    addPageArrows(pages, 44, 0.54f);
}

}  // namespace game
