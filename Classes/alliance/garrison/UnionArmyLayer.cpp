/*
 * Builds the popup of allied garrisons from TimeController's list and keeps it current.
 * refreshGarrisons rebuilds the rows through updateScrollView, while refreshGarrisonTimes rewrites
 * the texts of the rows already there and passes the tick on to the detail popup; both skip a
 * popup that is not open. Rows and statuses_ are filled together, and a row's button opens the
 * detail popup by garrison id.
 */
#include "alliance/garrison/UnionArmyLayer.h"

#include <algorithm>

#include "alliance/Screens.h"
#include "alliance/UnionTexts.h"
#include "alliance/UnionWidgets.h"
#include "alliance/garrison/UnionArmyDetailLayer.h"
#include "engine/core/Utf8.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr std::size_t kMostRows = 5;

// Serves as the sort key and as the countdown. In any state but OnTheWay it is 0, whatever
// remainTime holds.
int secondsAway(const UnionGarrisionStruct& garrison) {
    return garrison.state == UnionGarrisionStruct::OnTheWay ? garrison.remainTime : 0;
}

// A march whose time has run out reads like an arrived garrison even while its state is still
// OnTheWay; operateFlag then picks the text.
std::string statusText(const UnionGarrisionStruct& garrison) {
    if (const int seconds = secondsAway(garrison); seconds > 0)
        return tr("L_uddsj", {{"time", ui::countdownText(seconds)}});
    return tr(garrison.operateFlag ? "L_zjfsz" : "L_bdydm");
}

void setItemCallback(int id) {
    present<UnionArmyDetailLayer>(z::kAlert, TimeController::getInstence().getUnionGarrisionData(id));
}

}  // namespace

void openGarrisons() {
    present<UnionArmyLayer>(z::kHud);
}

void refreshGarrisons() {
    if (UnionArmyLayer* list = UnionArmyLayer::getInstance()) list->updateScrollView();
}

void refreshGarrisonTimes() {
    if (UnionArmyLayer* list = UnionArmyLayer::getInstance()) list->updateTime();
    if (UnionArmyDetailLayer* detail = UnionArmyDetailLayer::getInstance()) detail->updateTime();
}

UnionArmyLayer::UnionArmyLayer() : Popup({.picture = "secLVchaArmyBgN.png", .size = {0.716_own, 1.5_own}, .dim = 150}) {
    panel().setTitle(tr("L_yjbd"), titleFont().colored(color::kGold));
    count_ = &panel().add(ui::label("", font(20).fitted(0.75f * panel().width())),
                          at(0.05f, 0.76f, Anchor::Left).named("garrisonCount"));
    panel().add(helpButton("L_UnionDefend_des", color::kPaleYellow), at(0.93f, 0.76f).scaled(0.7f));
    list_ = &panel().add(ui::list({0.92f * panel().width(), 0.64f * panel().height()}, 10),
                         at(0.5f, 0.05f, Anchor::Bottom));
    updateScrollView();
}

void UnionArmyLayer::updateScrollView() {
    std::vector<UnionGarrisionStruct> garrisons = TimeController::getInstence().getUnionGarrisionVector();
    if (garrisons.empty()) return close();
    // Counted before the cut below: with seven garrisons the text says 7 and the list shows 5.
    count_->setText(fillNumbers(tr("L_zjbd"), {static_cast<int>(garrisons.size())}));

    // Those at 0 seconds come first, and ties keep the model's order: 90, 0 and 30 seconds become
    // 0, 30, 90. The vector is a copy, so the model's own order is untouched.
    std::ranges::stable_sort(garrisons, {}, secondsAway);
    garrisons.resize(std::min(garrisons.size(), kMostRows));
    // The label pointers must go with their rows, or updateTime would write to labels of rows that
    // were removed.
    statuses_.clear();
    list_->clear();
    for (const UnionGarrisionStruct& garrison : garrisons) list_->append(createSpr(garrison));
}

// Looks each garrison up again by id, since a row keeps no copy of its time. Order and colours are
// left to updateScrollView.
void UnionArmyLayer::updateTime() {
    const TimeController& countdowns = TimeController::getInstence();
    if (countdowns.getUnionGarrisionVector().empty()) return close();
    for (const Status& status : statuses_)
        status.label->setText(statusText(countdowns.getUnionGarrisionData(status.garrisonId)));
}

NodePtr UnionArmyLayer::createSpr(const UnionGarrisionStruct& garrison) {
    auto row = ui::frame("KK.png", {list_->width(), 2.2_own});
    auto& icon = row->add(ui::icon("unionFunc5.png"), at(0.09f, 0.5f).scaled(0.9f));
    auto& detail = row->add(ui::button("defendSet.png", [id = garrison.id] { setItemCallback(id); }),
                            at(0.97f, 0.5f, Anchor::Right).named("detail"));

    // The width between icon and button, less a gap of 12 on either side.
    const float room = detail.box().left() - icon.box().right() - 24;
    const Color color = garrison.operateFlag && secondsAway(garrison) == 0 ? color::kCyan : color::kWhite;
    auto& name = row->add(ui::label(utf8::withoutFormatCharacters(garrison.name), font(24).colored(color).fitted(room)),
                          rightOf(icon, 12, 1).offset(0, -4));
    auto& status = row->add(ui::label(statusText(garrison), font(20).colored(color).fitted(room)), below(name, 8, 0));
    statuses_.push_back({garrison.id, &status});
    return row;
}

}  // namespace game
