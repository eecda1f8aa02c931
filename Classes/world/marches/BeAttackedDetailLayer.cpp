#include "world/marches/BeAttackedDetailLayer.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "world/Screens.h"

namespace game {

void openIncomingAttacks(int zOrder) {
    present<BeAttackedDetailLayer>(zOrder);
}

void refreshIncomingAttacks() {
    if (auto* popup = BeAttackedDetailLayer::getInstance()) popup->updateTime();
}

BeAttackedDetailLayer::BeAttackedDetailLayer()
    : Popup({.title = tr("L_djlx"), .picture = "secLVchaArmyBgN.png", .size = {0.716_own, 1.8_own}, .dim = 150}) {
    const Size view{0.933f * panel().width(), 0.8f * panel().height()};
    auto& list = panel().add(ui::list(view, 10), inside(Anchor::Bottom, {0, 22}));
    for (const BeAttackInfoStruct& attack : TimeController::getInstence().getBeAttackInfoVec()) {
        list.append(createSpr(attack, view.width));
    }
}

NodePtr BeAttackedDetailLayer::createSpr(const BeAttackInfoStruct& attack, float width) {
    auto icon = ui::picture("warningIcon1.png", {72, 72});
    const std::string text = tr(attack.kind == BeAttackInfoStruct::kOnResourcePoint ? "L_dazyd" : "L_djdl",
                                {{"waps", "\n"},
                                 {"name", utf8::withoutFormatCharacters(attack.attackerName)},
                                 {"x", attack.position.x},
                                 {"y", attack.position.y}});
    auto time = ui::label(tr("L_sysj"), font(20).colored(color::kSteel));
    timeLabels_[attack.id] = &time->add(ui::label(ui::countdownText(attack.remainTime), font(20).colored(color::kRed)),
                                        at(1, 0.5f, Anchor::Left).offset(8, 0));
    auto texts = ui::column(6, 0, ui::label(text, font(20).wrapped(width - 120)), std::move(time));

    auto row = ui::group({width, 1.4f * std::max(icon->box().size.height, texts->height())});
    const Node& warning = row->add(std::move(icon), inside(Anchor::Left, {16, 0}));
    row->add(std::move(texts), rightOf(warning, 16));
    row->add(ui::line("operLine.png", width), inside(Anchor::Bottom));
    return row;
}

void BeAttackedDetailLayer::updateTime() {
    const TimeController& countdowns = TimeController::getInstence();
    for (const BeAttackInfoStruct& attack : countdowns.getBeAttackInfoVec()) {
        const auto shown = timeLabels_.find(attack.id);
        if (shown != timeLabels_.end()) shown->second->setText(ui::countdownText(attack.remainTime));
    }
    if (countdowns.getMinTimeInBeAttack() == 0) close();
}

}  // namespace game
