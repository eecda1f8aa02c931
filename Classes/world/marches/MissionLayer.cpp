/*
 * Shows the marches as table rows and lets the player recall or hurry them. Each row works on its
 * own copy of a march; updateTime compares the copies with MissionData in every frame and either
 * rebuilds the table or just moves the bars. A recall is a plain request. Hurrying goes from the
 * price question to finishLeg, which sends the request and stores the id in askedLegs; the reply
 * comes in through receiveMarchHurried or receiveReturnHurried, which need no open pane.
 */
#include "world/marches/MissionLayer.h"

#include <algorithm>

#include "base/Asked.h"
#include "base/Hero.h"
#include "base/rules/Jobs.h"
#include "base/rules/Saturate.h"
#include "net/SocketChat.h"
#include "shell/Captioned.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"
#include "world/marches/MissionDetailLayer.h"

namespace game {
namespace {

constexpr float kRowHeight = 96;
constexpr float kRowGap = 10;
constexpr float kBarWidth = 500;

/// How a row looks in one state of its march.
struct LegLook {
    MarchState state;
    std::string_view icon;
    std::string_view button;
    std::string_view captionKey;
};

// A state without an entry here leaves its row with no state icon, action button or bar; the name
// and the info button remain.
constexpr LegLook kLegLooks[] = {
    {MarchState::Marching, "march_icon.png", "secLVspUp.png", "L_ddsj"},
    {MarchState::Staying, "seize_icon.png", "secLVbackBn.png", "L_cjzy"},
    {MarchState::Returning, "retreat_icon.png", "secLVspUp.png", "L_fhsj"},
};

int secondsLeft(int id) {
    return TimeController::getInstence().getMissionTime(id);
}

// A move shows its countdown, a stay at a resource point the amount gathered out of the load, and
// any other stay a fixed text without a time.
std::string progressText(const MarchMission& march, int left) {
    if (march.state != MarchState::Staying) return ui::countdownText(left);
    if (march.type != MarchType::ResourcePoint) return tr("L_fyzz");
    return GeneralMethod::changeFloatToString(gatheredSoFar(left, march.totalTime, march.load)) + "/" +
           GeneralMethod::changeFloatToString(march.load);
}

void detailItemCallback(int id) {
    present<MissionDetailLayer>(z::kAlert, MissionData::getInstance().getMission(id));
}

/// The marches whose leg out, or home, was hurried. The replies come by name, since the gems are gone whether or not
/// the list is still open, and even after the wait has timed out.
Asked<int>& askedLegs(MarchState leg) {
    static Asked<int> out;
    static Asked<int> home;
    return leg == MarchState::Marching ? out : home;
}

// The id is taken before the reply is judged, so a refused request uses up its id as well and a
// later reply is not matched with it. A reply that finds no id changes nothing.
void legFinished(const Reply& reply, MarchState leg) {
    const auto id = askedLegs(leg).take();
    if (!id || !accepted(reply)) return;
    // The amount comes from the reply, not from the price in the question, which was worked out
    // earlier.
    const int gems = reply["spendGold"].asInt();
    host::analytics::onPurchase(leg == MarchState::Marching ? "完成行军" : "完成撤军", 1, gems);
    Hero::getInstance().updateGems(gems, false);
    // An arrival is the server's to announce.
    if (leg == MarchState::Marching) return;
    // A finished way home ends the march, so its countdown, army and mission all go. With the
    // mission gone, updateTime finds the lists different and rebuilds an open pane.
    TimeController::getInstence().eraseMissionTime(*id);
    HeroTroopsData::getInstance().updatePlayerMonster(*id);
    MissionData::getInstance().eraseMission(*id);
}

// Checks the march again because time passes while the question is open: the leg may have ended,
// or the march may have turned, before the player agrees.
void finishLeg(int id, MarchState leg) {
    if (secondsLeft(id) == 0 || MissionData::getInstance().getMission(id).state != leg) {
        alert(tr("L_wcwfjs"));
        return;
    }
    const SocketRequestType type =
        leg == MarchState::Marching ? SocketRequestType::CompleteMissionGoto : SocketRequestType::CompleteMissionBack;
    // The callback only keeps the waiting view up until the reply.
    if (SocketChat::getInstance().sendInfoToServer(type, {{"id", id}}, [](const Reply&) {})) {
        // Stored only when the send reports success, since each id stands for one reply that
        // legFinished will match with it.
        askedLegs(leg).push(id);
    }
}

}  // namespace

void receiveMarchHurried(const Reply& reply) {
    legFinished(reply, MarchState::Marching);
}

void receiveReturnHurried(const Reply& reply) {
    legFinished(reply, MarchState::Returning);
}

// Drops the ids of both legs; a reply that still comes in then finds none and is ignored.
void forgetAskedLegs() {
    askedLegs(MarchState::Marching).clear();
    askedLegs(MarchState::Returning).clear();
}

MissionLayer::MissionLayer(Size size) : Layer(size) {
    const auto count = [this] { return static_cast<int>(rows_.size()); };
    const auto fill = [this](Node& cell, int index) { cell.add(createSpr(rows_[index]), inside(Anchor::Top)); };
    list_ = &add(ui::table({size.width, 0.94f * size.height}, kRowHeight + kRowGap, count, fill), centered());
    const TextStyle emptyStyle = font(30).colored(color::kSteel).fitted(0.9f * size.width);
    emptyText_ = &add(ui::label(tr("L_mybdzx"), emptyStyle), centered());
    // Needs list_ and emptyText_, so it runs after both are set.
    initScrollViewCell();
    everyFrame([this](float) { updateTime(); });
}

void MissionLayer::initScrollViewCell() {
    const std::vector<MarchMission>& marches = MissionData::getInstance().missions();
    // The rows must be complete before reload, because the table's callbacks read rows_ by index.
    // Clearing them also drops the old links to bars.
    rows_.clear();
    for (const MarchMission& march : marches) rows_.push_back(Row{.march = march});
    emptyText_->setVisible(marches.empty());
    list_->reload();
}

// Builds the node for a row and, for a known state, also writes the bar and caption into the Row,
// which showProgress uses from then on. It runs again whenever the table fills a cell with this
// row.
NodePtr MissionLayer::createSpr(Row& shown) {
    const MarchMission& march = shown.march;
    const int id = march.id;
    const bool atPoint = march.type == MarchType::ResourcePoint;
    const bool staying = march.state == MarchState::Staying;
    const auto* look = std::ranges::find(kLegLooks, march.state, &LegLook::state);
    const bool known = look != std::end(kLegLooks);

    auto row = ui::frame("secLVtextBg01.png", {1_own, kRowHeight});
    row->setName("march");
    // A stay away from a resource point has its own icon, although it shares the entry for staying
    // with the gatherers.
    const std::string_view stateIcon = !known ? "" : staying && !atPoint ? "unionFunc5.png" : look->icon;
    const float left = row->add(ui::icon(stateIcon), inside(Anchor::Left, {12, 0}).named("iconBG")).box().right() + 14;
    const TextStyle nameStyle = font(23).shadowed({2, -1});
    auto heading = ui::row(8, ui::label(march.name, nameStyle.colored(color::kGold).fitted(280)),
                           ui::label(fmt::format("(LV.{})", march.level), nameStyle));
    if (atPoint) {
        heading->push(
            ui::plate("secLVcoordBg.png", fmt::format("{},{}", march.position.x, march.position.y), font(15)));
    }
    row->add(std::move(heading), at(0, 0.7f, Anchor::Left).offset(left, 0));
    row->add(ui::button("secLVinfo.png", [id] { detailItemCallback(id); }), at(0.84f, 0.5f));

    if (!known) return row;
    // The handler holds the id and state by value, so it doesn't depend on the Row, which a
    // rebuild replaces.
    row->add(ui::button(std::string(look->button),
                        [this, id, staying, leg = march.state] {
                            staying ? backItemCallback(id) : completedImmediatelyItemCallback(id, leg);
                        }),
             at(0.94f, 0.5f));
    shown.bar = Weak<ui::FillBar>(row->add(ui::fillBar("secLVtimeBarBg.png", "secLVmisTimeBar.png", kBarWidth),
                                           at(0, 0.28f, Anchor::Left).offset(left, 0)));
    // A stay reads as a caption with its time ("Gathering: 02:10"); a move reads on ("Arrives in 02:10").
    if (atPoint) shown.caption = staying ? withColon(tr(look->captionKey), "") : captioned(look->captionKey, "");
    // Fills the new bar at once instead of leaving it blank until the next frame; the bar and
    // caption must be set by now.
    showProgress(shown);
    return row;
}

// Rebuilds when the model reports an ended march or stay, or when the ids or states differ in
// number, order or value. Other fields are not compared, so a row keeps its copied load and total
// time until the next rebuild.
void MissionLayer::updateTime() {
    MissionData& model = MissionData::getInstance();
    const bool changed = model.getMarchEndID() != MissionData::kNoMarch ||
                         model.getSeizeEndID() != MissionData::kNoMarch ||
                         !std::ranges::equal(rows_, model.missions(), [](const Row& row, const MarchMission& march) {
                             return row.march.id == march.id && row.march.state == march.state;
                         });
    if (changed) {
        // Both marks are reset before the rebuild; left set, they would cause another one in every
        // frame.
        model.setMarchEndID(MissionData::kNoMarch);
        model.setSeizeEndID(MissionData::kNoMarch);
        return initScrollViewCell();
    }
    std::ranges::for_each(rows_, showProgress);
}

void MissionLayer::showProgress(const Row& row) {
    // A row out of view or in an unknown state has no bar to update.
    if (!row.bar) return;
    ui::FillBar& bar = *row.bar;
    const MarchMission& march = row.march;
    const int left = secondsLeft(march.id);
    const bool guarding = march.state == MarchState::Staying && march.type == MarchType::Garrison;
    // A garrison on guard has a full bar whatever its countdown says. Otherwise 50 seconds left of
    // 200 give a share of 0.75.
    bar.setShare(guarding ? 1 : legProgress(left, march.totalTime));
    bar.setText(row.caption + progressText(march, left), font(16).outlined());
}

void MissionLayer::backItemCallback(int id) {
    // The socket client turns the march round; only a refusal is left to show.
    const auto backDefineCallback = [this, id] {
        request(SocketRequestType::MissionBack, {{"id", id}}, [](const Reply& reply) { accepted(reply); });
    };
    // With no full second left the recall goes out without a question; while time remains the
    // player must confirm it.
    if (secondsLeft(id) < 1) return backDefineCallback();
    confirm(tr("L_bdfh"), backDefineCallback);
}

// The price follows the seconds left at the moment of the tap. Exactly enough gems will do.
void MissionLayer::completedImmediatelyItemCallback(int id, MarchState leg) {
    const int price = finishNowPrice(secondsLeft(id));
    const int gems = Hero::getInstance().getHeroGems();
    if (gems >= price) {
        // The callback holds only values and calls a free function, so it doesn't rely on this
        // pane.
        confirm(tr("L_hfbswc", {{"use", price}}), [id, leg] { finishLeg(id, leg); });
    } else {
        // Short of gems, either way home: the alert offers the shop.
        GeneralMethod::checkGoldNumber(price);
    }
}

}  // namespace game
