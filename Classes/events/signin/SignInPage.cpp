/*
 * Draws the sign-in calendar and the prize band from the player's RegisData, and sends the
 * requests that change it. The sign button signs at once or, after missed days, first asks whether
 * to pay for them or start over. An accepted reply credits the awards, then updates RegisData,
 * then redraws; the order matters because the drawing code reads that record. A redraw clears the
 * old cells or items and builds them anew.
 */
#include "events/signin/SignInPage.h"

#include <algorithm>

#include "base/Gems.h"
#include "base/Hero.h"
#include "events/Rewards.h"
#include "events/rules/SignIn.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// From this day on, the sign button lies below the calendar's first view.
constexpr int kFirstHiddenDay = 4;

RegisData& regisData() {
    return Hero::getInstance().getRegisData();
}

SignInStreak streak() {
    return {.day = regisData().regisDay, .gap = regisData().gapDays};
}

/// The award of a day of the streak or of a prize; empty when the table lacks it.
AwardList awardsOfDay(int day) {
    const auto& rows = GameConfigData::getInstance().getRegisitrationConfigData();
    const auto row = std::ranges::find(rows, day, &RegistrationStruct::day);
    return row == rows.end() ? AwardList() : AwardList(row->award.begin(), row->award.end());
}

std::string dayName(int day) {
    return tr("L_dst", {{"days", day}});
}

/// One toast, for the last award, stands for all.
void creditAwards(const Json& awards) {
    const auto all = awards.items();
    if (all.empty()) return;
    // Three awards give two plain additions and one toast. The early return above matters here: on
    // an empty list `size() - 1` would wrap around.
    for (const Json& award : all.first(all.size() - 1)) Hero::getInstance().addAward(award);
    creditAward(all.back());
}

// The price and signIn both need the old streak and gap, so the record is overwritten after them.
void recordSignIn(bool makeUp) {
    RegisData& data = regisData();
    // The server names its price only at login; a day that has passed since is priced by the table.
    if (makeUp) chargeGems(data.price > 0 ? data.price : makeUpPrice(streak()), "补签");
    const SignInOutcome outcome = signIn(streak(), makeUp);
    Hero::getInstance().updateHaveRegisDays(outcome.daysSigned);
    data.regisDay = outcome.streakDay;
    data.gapDays = 0;
    // The price from login covers one gap; once it is cleared, a later make-up is priced by the
    // table.
    data.price = 0;
}

// The three pictures are the same, so the look does not vary with the button's state. The click
// handler is empty: prizes are claimed through the band's own button.
NodePtr createPrizeItem(int days, bool current, bool received) {
    const std::string picture = current ? "QDWZBG2.png" : "QDWZBG3.png";
    auto item = ui::button({picture, picture, picture}, dayName(days), {},
                           font(22).colored(received ? color::kBeige : color::kWhite).outlined(2));
    item->setName(fmt::format("prize{}", days));
    item->setEnabled(!received);
    // Inside the button's right end, clear of its edge and of the caption.
    if (received) item->add(ui::picture("oper-PickOn.png"), at(1, 0.5f, Anchor::Right).offset(-3, 0).scaled(0.5f));
    return item;
}

}  // namespace

// Built from the bottom up, with the strip placed above the band and the calendar above the strip.
// `band_` is a reference and has to be bound in the initializer; `total_` must be set before
// updateItemMark runs, and `calendar_` before initScrollViewCell.
SignInPage::SignInPage(Size size)
    : Layer(size), band_(add(ui::picture("QDWZBG4.png"), at(0.5f, 0.03f, Anchor::Bottom).named("prizes"))) {
    auto& strip = add(ui::picture("QDWZBG1.png"), above(band_, 2));
    const TextStyle style = font(20).fitted(0.45f * strip.width());
    strip.add(ui::label(tr("L_qdlq"), style), at(0.03f, 0.5f, Anchor::Left));
    total_ =
        &strip.add(ui::label({}, style.colored(color::kPaleYellow)), at(0.97f, 0.5f, Anchor::Right).named("total"));
    updateItemMark();

    const float room = height() - 74 - strip.box().top();
    calendar_ = &add(ui::list({width(), room - 4}, 4), above(strip, 4));
    initScrollViewCell();
    calendar_->layOut();
    if (dayToSign(streak()) >= kFirstHiddenDay) calendar_->scrollToBottom();
    // A new day rebuilds just the calendar; the band is redrawn after a sign-in or a claimed
    // prize.
    listen({DispatchMsgType::NewSignInDay}, [this] { initScrollViewCell(); });
}

void SignInPage::initScrollViewCell() {
    calendar_->clear();
    for (int day = 1; day <= kStreakDays; ++day) calendar_->append(createPrizeSpr(day));
}

NodePtr SignInPage::createPrizeSpr(int day) {
    const SignInCell state = signInCell(streak(), day);
    auto cell = ui::picture(state.signButton ? "QDBG2.png" : "QDBG1.png");
    cell->setName(fmt::format("day{}", day));
    cell->add(ui::label(dayName(day), font(26).colored(color::kPaleYellow).fitted(140)), at(0.04f, 0.5f, Anchor::Left));
    cell->add(awardRow(awardsOfDay(day)), at(0.23f, 0.5f, Anchor::Left));

    const TextStyle note = font(22).fitted(170);
    auto& marks = cell->add(ui::row(10), at(0.96f, 0.5f, Anchor::Right));
    if (state.signedMark) {
        marks.push(ui::picture("oper-PickOn.png"));
        marks.push(ui::label(tr("L_yqd"), note.colored(color::kGreen)));
    }
    if (state.tomorrow) marks.push(ui::label(tr("L_mtqd"), note));
    if (state.signButton) {
        cell->add(ui::button("secLVbotBny1.png", tr("L_qd"), [this] { checkItemCallback(); }),
                  at(0.97f, 0.5f, Anchor::Right).scaled(0.9f).named("sign"));
    }
    return cell;
}

void SignInPage::updateItemMark() {
    const RegisData& data = regisData();
    // The number shown stops at the last prize: if that were 30 days, 42 signed ones would read as
    // 30.
    total_->setText(tr("L_yqdds", {{"days", std::min(data.haveRegisDays, kSignInPrizeDays.back())}}));

    band_.removeChildren();
    const int current = nextSignInPrize(data.prizeReceived);
    for (std::size_t i = 0; i < kSignInPrizeDays.size(); ++i) {
        const int days = kSignInPrizeDays[i];
        band_.add(createPrizeItem(days, days == current, data.prizeReceived[i] != 0),
                  at(0.095f + 0.16f * static_cast<float>(i), 0.5f).offset(0, days == current ? -3 : 0));
    }
    band_.add(awardRow(awardsOfDay(current), 10), at(0.625f, 0.5f));
    // Short of the prize's days, the greyed button says how many are still to sign.
    const int toGo = current - data.haveRegisDays;
    // With 7 days signed, a prize for 10 leaves 3 to go and a disabled button, while one for 7
    // leaves 0 and enables it. A `current` of 0 leaves nothing to go either, which is why the
    // button also asks for `current > 0`.
    const std::string caption = toGo > 0 ? tr("L_qdhc", {{"days", toGo}}) : tr("L_lq");
    band_
        .add(ui::button("secLVbotBn1.png", caption, [this, current] { receiveItemCallback(current); }),
             at(0.98f, 0.5f, Anchor::Right).named("claim"))
        .setEnabled(current > 0 && toGo <= 0);
}

void SignInPage::checkItemCallback() {
    // With nothing missed there is nothing to pay for, so no question is asked. Otherwise agreeing
    // leads to the make-up, and cancelling signs without it.
    const int missed = missedDays(streak());
    if (missed == 0) return sign(false);
    confirm(tr("L_duanqian", {{"days", missed}, {"gems", makeUpPrice(streak())}}),
            [this] { retroactiveItemCallback(); })
        .setDefineString(tr("L_buqian"))
        .setCancelString(tr("L_cxks"))
        .setCancelCallback(guard([this] { sign(false); }))
        .addCloseItem();
}

void SignInPage::retroactiveItemCallback() {
    if (GeneralMethod::checkGoldNumber(makeUpPrice(streak()))) sign(true);
}

void SignInPage::sign(bool makeUp) {
    const auto refresh = guard([this] {
        initScrollViewCell();
        updateItemMark();
    });
    // The reply handler does not capture `this`: awards and streak go into the player record
    // without the page, and just the redraw goes through guard.
    RequestType(SocketRequestType::Registration).send({{"repair", makeUp}}, [makeUp, refresh](const Reply& reply) {
        if (!accepted(reply, Success::Negative)) return;
        creditAwards(reply["award"]);
        recordSignIn(makeUp);
        refresh();
    });
}

void SignInPage::receiveItemCallback(int days) {
    const auto refresh = guard([this] { updateItemMark(); });
    RequestType(SocketRequestType::RecRegisAward).send({{"days", days}}, [refresh](const Reply& reply) {
        if (!accepted(reply, Success::Negative)) return;
        creditAwards(reply["award"]);
        // Marks the prize before the redraw, so that updateItemMark picks the current prize from
        // the new state. The calendar is left alone, since a prize does not change the streak.
        receiveSignInPrize(regisData().prizeReceived, regisData().haveRegisDays);
        refresh();
    });
}

}  // namespace game
