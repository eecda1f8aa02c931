/*
 * Lists the events as table rows and sends a tap on a row to that event's screen. One static table
 * ties an event id to its screen, its row name and the test for its glow, and both the rows and
 * openEvent look ids up there. Rows are built from the model when the table asks for them, and a
 * change of the event list reloads the table.
 */
#include "events/ActivityLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "events/ActivityData.h"
#include "events/Rewards.h"
#include "events/Screens.h"
#include "events/screens/ActAwardRandom.h"
#include "events/screens/ActCreateMonsterLayer.h"
#include "events/screens/ActExploreLayer.h"
#include "events/screens/ActFirstDoubleLayer.h"
#include "events/screens/ActGrowupPlan.h"
#include "events/screens/ActMasterRoadLayer.h"
#include "events/screens/ActRechargeAwardLayer.h"
#include "events/screens/ActWishingLayer.h"
#include "events/screens/NoticeEventScreen.h"
#include "events/screens/RankingEventScreen.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr std::string_view kRowPicture = "secLVtextBg01.png";

const ActivityData& model() {
    return ActivityData::getInstance();
}

// Wraps a screen type in a plain function, so that screens of different types fit one pointer type
// in the table below.
template <class EventScreenType>
void open(int zOrder) {
    present<EventScreenType>(zOrder);
}

struct Entry {
    ActivityId id;
    /// Of its row.
    const char* name;
    void (*open)(int zOrder);
    // Null where a row has no glow to follow. As a bare function pointer it can capture nothing,
    // so a test reads the model afresh at each call.
    bool (*rewardWaits)() = nullptr;
};

using enum ActivityId;

// An id missing here, such as AllianceLevelUp, still gets a row if it is listed, but a tap on it
// opens nothing and its badge follows no reward.
constexpr Entry kEntries[] = {
    {FirstRecharge, "firstRecharge", open<ActFirstDoubleLayer>},
    {BugReport, "bugReport", open<ActFindBug>},
    {GrowthPlan, "growthPlan", open<ActGrowupPlan>, [] { return Hero::getInstance().isExistGrowthPlanReceive(); }},
    {BestKing, "bestKing", open<ActBestKingLayer>, [] { return model().couldReceiveBestKing(); }},
    {LevelRoad, "levelRoad", open<ActMasterRoadLayer>, [] { return model().couldReceiveMonsterRoad(); }},
    {PveRank, "pveRank", open<ActPveRankLayer>, [] { return model().couldReceivePveRank(); }},
    {SpeedUp, "speedUp", open<ActUpWhole>},
    {RechargeReward, "rechargeReward", open<ActRechargeAwardLayer>, [] { return model().couldReceiveRechargeAward(); }},
    {MonsterBreeding, "breeding", open<ActCreateMonsterLayer>, [] { return model().couldReceiveCreateMonster(); }},
    {LuckyDraw, "carnival", open<ActAwardRandom>, [] { return !model().getAwardRandomUsedFree(); }},
    {GemWish, "gemWish", open<ActWishingLayer>},
    {Explore, "explore", open<ActExploreLayer>, [] { return model().getExploreFree() == 1; }},
};

const Entry* findEntry(ActivityId id) {
    const Entry* entry = std::ranges::find(kEntries, id, &Entry::id);
    return entry == std::end(kEntries) ? nullptr : entry;
}

}  // namespace

void openEventCentre() {
    present<ActivityLayer>(z::kHud);
}

void openEvent(ActivityId id, int zOrder) {
    if (const Entry* entry = findEntry(id)) entry->open(zOrder);
}

ActivityLayer::ActivityLayer() : SideScreen("bg2.png", tr("L_huod")) {
    const float rowHeight = GeneralMethod::getSizeFromImage(kRowPicture).height;
    const auto count = [] { return static_cast<int>(model().getActivityVector().size()); };
    // The index is looked up in the model when a cell is filled, so the table must be reloaded
    // when the list changes, or rows and events no longer match.
    const auto fill = [this](Node& cell, int index) {
        cell.add(createRow(model().getActivityVector()[index]), inside(Anchor::Top));
    };
    events_ =
        &panel().add(ui::table({panel().width(), 0.94f * panel().height()}, rowHeight + 10, count, fill), centered());
    // Dereferences events_, which is null until the table above exists.
    updateShowNormalAct();
    listen({DispatchMsgType::ActivitiesChanged}, [this] { updateShowNormalAct(); });

    tabs().addPane(tr("L_huod"), [this]() -> Node& { return *events_; });
    // These two pages have nothing of their own yet, and say so rather than stay blank.
    for (const auto& [captionKey, noteKey] : {std::pair{"L_mrhd", "L_zwmrhd"}, std::pair{"L_hdgg", "L_zwgg"}}) {
        tabs().addPane(tr(captionKey), [this, key = noteKey]() -> Node& {
            const TextStyle style = font(24).colored(color::kSteel).wrapped(0.8f * events_->width(), Align::Center);
            return panel().add(ui::label(tr(key), style), centered().named("nothingShown"));
        });
    }
    tabs().select(0);
}

void ActivityLayer::updateShowNormalAct() {
    events_->reload();
}

NodePtr ActivityLayer::createRow(const ActivitySruct& activity) const {
    // Copied, because the tap comes later, when the model's list that this reference points into
    // may have changed.
    const ActivityId id = activity.id;
    auto row = ui::button(std::string(kRowPicture), [id] { openEvent(id, z::kScreen); });
    row->add(ui::picture(ActivityData::getIconNameById(id), {64, 64}), at(0.065f, 0.5f));
    // The texts start at 0.125 of the row's width and are fitted to 0.66, so they end by 0.785,
    // short of the badge centred at 0.85.
    const TextStyle text = font(20).fitted(0.66f * row->width());
    row->add(ui::label(ActivityData::getActivityName(id), text.colored(color::kGold).shadowed()),
             at(0.125f, 0.53f, Anchor::BottomLeft));
    row->add(ui::label(ActivityData::getActivityTimeOrDes(activity), text), at(0.125f, 0.29f, Anchor::Left));

    Node& badge = row->add(ui::picture("msg.png"), at(0.85f, 0.5f));
    if (const Entry* entry = findEntry(id)) {
        row->setName(entry->name);
        // Tied to the badge itself, so the listener lasts no longer than the node it refers to;
        // the entry is static.
        if (entry->rewardWaits) followRewards(badge, [&badge, entry] { setGlow(badge, entry->rewardWaits()); });
    }
    return row;
}

}  // namespace game
