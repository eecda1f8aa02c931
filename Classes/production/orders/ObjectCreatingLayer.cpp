/*
 * Shows the running and waiting orders of one building's queue. The kind given at construction
 * selects both the countdowns to read and the method that turns one order into a row; all three
 * kinds then meet in addRow, which adds the progress bar and the job's buttons. The pane keeps no
 * orders of its own, so after a change in the countdowns it has to be rebuilt through initCell.
 */
#include "production/orders/ObjectCreatingLayer.h"

#include "production/EffectMakeData.h"
#include "production/MonsterCreateData.h"
#include "production/ProductRows.h"
#include "production/Screens.h"
#include "production/orders/OrderJobs.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Goods.h"

namespace game {

using namespace productRows;

NodePtr createQueuePane(Size size, ProductionQueueKind kind, int line) {
    return std::make_unique<ObjectCreatingLayer>(size, kind, line);
}

void refreshQueuePane() {
    if (auto* pane = Live<ObjectCreatingLayer>::get()) pane->initCell();
}

// The list is added as a child first and kept as a reference, so it exists before initCell fills
// it.
ObjectCreatingLayer::ObjectCreatingLayer(Size size, ProductionQueueKind kind, int line)
    : Node(size), kind_(kind), line_(line), list_(add(ui::list(listSize(size), kGap), centered())) {
    initCell();
}

void ObjectCreatingLayer::initCell() {
    using Self = ObjectCreatingLayer;
    const TimeController& timers = TimeController::getInstence();
    switch (kind_) {
        case ProductionQueueKind::Prop: return addRows(timers.getEffTimeSturctVec(), &Self::createEffSpr, "L_myzzdj");
        case ProductionQueueKind::MonsterCreation:
            return addRows(timers.getMonsterTimeStruVec(), &Self::createMonsterSpr, "L_myscgw");
        case ProductionQueueKind::MonsterReform:
            return addRows(timers.getMonReformTimeStruVec(), &Self::reformMonsterSpr, "L_mygzgw");
    }
}

// Shared by the three order types; `addOne` makes the row for one order and may leave it out.
// Clearing first also resets the row count, from which addRow tells which order is running.
template <class Order>
void ObjectCreatingLayer::addRows(const std::vector<Order>& orders, void (ObjectCreatingLayer::*addOne)(const Order&),
                                  std::string_view emptyKey) {
    list_.clear();
    for (const Order& order : orders) (this->*addOne)(order);
    list_.layOut();
    list_.scrollToTop();
    setEmptyNotice(*this, orders.empty() ? tr(emptyKey) : "");
}

void ObjectCreatingLayer::createEffSpr(const EffectTimeStrcut& order) {
    addRow(goodsKey(order.goodsType, order.goodsCode) + ".png",
           tr(EffectMakeData::getEffectName(order.goodsType, order.goodsCode)), order.number, order.totalTime,
           propsJob(order));
}

void ObjectCreatingLayer::createMonsterSpr(const MonsterTimeStruct& order) {
    if (order.line != line_) return;
    addRow(monsterIcon(order.monsterType, order.level),
           MonsterCreateData::getMonsterName(order.monsterType, order.level), order.number, order.totalTime,
           breedingJob(order));
}

void ObjectCreatingLayer::reformMonsterSpr(const MonReformTimeStruct& order) {
    addRow(monsterIcon(order.monsterType, order.level),
           MonsterCreateData::getMonsterName(order.monsterType, order.level), order.number, order.totalTime,
           reformJob(order));
}

void ObjectCreatingLayer::addRow(std::string_view picture, std::string name, int number, int totalTime,
                                 const Job& job) {
    // Has to be read before the append, which raises the count. The first row thus counts as
    // running, yet is named "order1".
    const bool running = list_.rowCount() == 0;
    auto& row = list_.append(ui::picture(kPicture));
    row.setName(fmt::format("order{}", list_.rowCount()));
    const Label& title = addHeading(row, picture, std::move(name), 20, 440);
    row.add(ui::label(fmt::format("X{}", number), font(20).colored(color::kPaleYellow)), rightOf(title, 8));

    auto& bar = row.add(GeneralMethod::createProgressBar(totalTime, job.remaining()),
                        atPoint(kTextLeft, kLowerLine, Anchor::Left).named("progressBar"));
    // Only the running order's bar gets the callback, to keep up with the time left; the others
    // show a fixed waiting text.
    if (running) {
        bar.follow(job.remaining);
    } else {
        bar.setText(tr("L_ddz"));
    }
    addJobButtons(row, *this, job, running);
}

}  // namespace game
