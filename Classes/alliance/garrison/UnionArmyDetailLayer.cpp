/*
 * Shows one garrison in a popup, with its army, its remaining time and buttons to choose or
 * release it and to send it back. The army is drawn once from the struct passed in, whereas time
 * and status are looked up in TimeController by id at every update. Outside code reaches the open
 * popup through the two free functions, which do nothing when there is none.
 */
#include "alliance/garrison/UnionArmyDetailLayer.h"

#include "alliance/Screens.h"
#include "alliance/UnionWidgets.h"
#include "alliance/rules/UnionRecords.h"
#include "production/MonsterCreateData.h"
#include "shell/Captioned.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

NodePtr armySlot(const MonsterStruct& slot, float width) {
    // Both type and level have to be 0 here. An empty slot still shows its count in brackets, as
    // in (0).
    const bool empty = slot.type == 0 && slot.level == 0;
    const std::string name = empty ? "" : MonsterCreateData::getMonsterName(slot.type, slot.level);
    // A negative count is shown as 0.
    const int count = std::max(slot.count, 0);
    return ui::column(4, 0.5f,
                      ui::icon(empty ? "armyUnknown.png" : MonsterCreateData::getMonsterPicName(slot.type, slot.level)),
                      ui::label(empty ? fmt::format("({})", count) : tr("L_mcsl", {{"name", name}, {"num", count}}),
                                font(20).fitted(width)));
}

NodePtr armyGrid(std::vector<MonsterStruct> army, float width) {
    const Size cell{width / 2, 118};
    // Pads a short army with blank slots and cuts a long one, so the loop can index every slot.
    // The army is taken by value, which leaves the caller's list as it was.
    army.resize(kArmySlots);
    NodePtr grid = ui::group({width, 3 * cell.height});
    for (int slot = 0; slot < kArmySlots; ++slot)
        grid->add(armySlot(army[slot], cell.width - 20), armySlotCell(slot, cell));
    return grid;
}

}  // namespace

void refreshGarrisonDetail() {
    if (UnionArmyDetailLayer* detail = UnionArmyDetailLayer::getInstance()) detail->updateItemStatus();
}

void closeGarrisonDetail(int id) {
    if (UnionArmyDetailLayer* detail = UnionArmyDetailLayer::getInstance()) detail->closeLayer(id);
}

UnionArmyDetailLayer::UnionArmyDetailLayer(const UnionGarrisionStruct& garrison)
    : Popup({.title = tr("L_bdxq"), .picture = "secLVchaArmyBgN.png", .size = {0.716_own, 1.8_own}, .dim = 150}),
      id_(garrison.id) {
    setName("garrisonDetail");
    auto& list =
        panel().add(ui::list({0.933f * panel().width(), 0.8f * panel().height()}, 10), at(0.5f, 0.04f, Anchor::Bottom));
    const TextStyle lineStyle = font(22).wrapped(0.9f * list.width());
    list.append(ui::label(captioned("L_bdzt", tr("L_uzj")), lineStyle));
    time_ = &list.append(ui::label("", lineStyle));

    auto& actions = list.append(ui::row(60));
    toggle_ = &actions.push(ui::button("secLVbotBn1.png", [this] { toogleItemCallback(); }));
    back_ = &actions.push(ui::button("secLVbotBn1.png", tr("M_fh"), [this] { backItemCallback(); }));
    list.append(ui::plate("formTextBg.png", tr("L_bdxx")));
    list.append(armyGrid(garrison.army, list.width()));
    // Both updates write through the pointers stored above, so they come after the label and the
    // two buttons exist.
    updateTime();
    updateItemStatus();
}

void UnionArmyDetailLayer::updateTime() {
    const UnionGarrisionStruct garrison = TimeController::getInstence().getUnionGarrisionData(id_);
    // The remaining time counts only while the garrison is on its way; in any other state the
    // countdown shows zero.
    const int seconds = garrison.state == UnionGarrisionStruct::OnTheWay ? garrison.remainTime : 0;
    time_->setText(captioned("L_sysj", ui::countdownText(seconds)));
}

void UnionArmyDetailLayer::updateItemStatus() {
    const UnionGarrisionStruct garrison = TimeController::getInstence().getUnionGarrisionData(id_);
    showChosen(garrison.operateFlag);
    // A record with another id says nothing about this garrison, so the buttons stay enabled or
    // disabled as they were.
    if (garrison.id != id_) return;
    const bool arrived = garrison.state != UnionGarrisionStruct::OnTheWay;
    toggle_->setEnabled(arrived);
    back_->setEnabled(arrived);
}

void UnionArmyDetailLayer::closeLayer(int id) {
    // The popup may belong to another garrison than the one that is gone, and then it stays open.
    if (id == id_) close();
}

void UnionArmyDetailLayer::showChosen(bool chosen) {
    // The flag decides which operation the next press sends, so it is changed together with the
    // caption that names it.
    chosen_ = chosen;
    toggle_->setCaption(tr(chosen ? "L_qx" : "L_jszj"));
}

void UnionArmyDetailLayer::toogleItemCallback() {
    // Settled from the current flag before showChosen flips it below.
    const GarrisonOperation operation = chosen_ ? GarrisonOperation::Release : GarrisonOperation::Choose;
    // The caption flips as soon as request returns true, without waiting for the reply. Any reply,
    // good or bad, then sets it from TimeController's flag, so a refused operation falls back to
    // what is recorded there. If request returns false, nothing changes.
    if (request(SocketRequestType::OperateGarrision, {{"id", id_}, {"operate", operation}},
                [this](const Reply&) { updateItemStatus(); })) {
        showChosen(!chosen_);
    }
}

void UnionArmyDetailLayer::backItemCallback() {
    // No reply handler is passed: the press itself neither closes the popup nor disables the
    // button.
    request(SocketRequestType::MissionBack, {{"id", id_}}, {});
}

}  // namespace game
