/*
 * Builds a popup with one button for each chat channel and hands the choice to the report that is
 * open. It keeps no report itself: share looks one up when a button is tapped.
 */
#include "social/reports/addSendReportBoxLayer.h"

#include "shell/Locallanguage.h"
#include "social/reports/ShowReportContentLayer.h"

namespace game {

addSendReportBoxLayer::addSendReportBoxLayer()
    : Popup({.title = tr("L_fsz"), .size = {1.05_own, 1.2_own}, .dim = 180, .popsIn = false}) {
    constexpr TextStyle kCaption = font(20).outlined(2);
    const auto sendWordChatBtn = [this] { share(true); };
    const auto sendLegionBtn = [this] { share(false); };
    panel().add(ui::button("secLVbotBn2.png", tr("L_shijpd"), sendWordChatBtn, kCaption),
                at(0.5f, 0.58f).named("toWorld"));
    panel().add(ui::button("secLVbotBn2.png", tr("L_jdpd"), sendLegionBtn, kCaption),
                at(0.5f, 0.28f).named("toAlliance"));
}

void addSendReportBoxLayer::share(bool toWorld) {
    // With no report open the lookup gives null; nothing is sent then, but the popup still closes.
    if (const auto* viewer = ShowReportContentLayer::getInstance()) viewer->sendReportWorld(toWorld);
    close();
}

}  // namespace game
