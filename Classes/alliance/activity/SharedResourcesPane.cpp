/*
 * Lists the resources received today above a divider and those still waiting below it, and asks
 * the server for the waiting ones. The whole pane is rebuilt from UnionData in updateRecordUI, at
 * construction and whenever refreshSharedResources finds a live pane. Pressing the receive button
 * changes nothing on screen by itself; new amounts show with the next rebuild.
 */
#include "alliance/activity/SharedResourcesPane.h"

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "alliance/rules/UnionActivity.h"
#include "base/Screens.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kHeadingWidth = 250;
constexpr int kEntriesPerLine = 3;

NodePtr createResSpr(ResourceType type, std::int64_t amount, Color color) {
    auto plate = ui::picture("TDGX.png");
    auto& icon = plate->add(ui::picture(resourceIconName(type)), at(0.14f, 0.5f).scaled(0.8f));
    plate->add(ui::label("X" + GeneralMethod::changeFloatToString(amount), font(20).colored(color)), rightOf(icon, 6));
    return plate;
}

/// Adds a heading and the positive amounts after it. False when there are none.
bool addAmounts(Node& frame, float height, std::string_view headingKey, const UnionData::ResourceAmounts& amounts,
                Color color) {
    const auto& heading =
        frame.add(ui::label(tr(headingKey), font(26).fitted(kHeadingWidth)), at(0.03f, height, Anchor::Left));
    // The entries start at the heading's greatest width, not its actual one, so both lists line up
    // however long the translated headings are.
    const Vec2 first{heading.x() + kHeadingWidth + 12, heading.y()};
    int shown = 0;
    for (const auto& [type, amount] : amounts) {
        if (amount <= 0) continue;
        NodePtr entry = createResSpr(type, amount, color);
        const int line = shown / kEntriesPerLine;
        const Vec2 step{(shown % kEntriesPerLine) * (entry->width() + 8), -line * (entry->height() + 8)};
        frame.add(std::move(entry), atPoint(first + step, Anchor::Left));
        ++shown;
    }
    if (shown == 0)
        frame.add(ui::label(tr("L_swlq"), font(26).colored(color::kPaleYellow)), atPoint(first, Anchor::Left));
    return shown > 0;
}

void cjItemCallback() {
    hud::jumpToWorldMapLayer();
    // Closes the hub, and this screen with it.
    post(DispatchMsgType::UnionChanged);
}

}  // namespace

void refreshSharedResources() {
    if (SharedResourcesPane* pane = Live<SharedResourcesPane>::get()) pane->updateRecordUI();
}

SharedResourcesPane::SharedResourcesPane(Size size) : Layer(size) {
    updateRecordUI();
}

void SharedResourcesPane::updateRecordUI() {
    removeChildren();
    const UnionData& model = UnionData::getInstance();
    auto& frame = add(ui::frame("KK.png", {1.0_w, 8.2_own}), inside(Anchor::Top));
    addAmounts(frame, 0.8f, "L_lrylq", model.receivedToday(), color::kPaleYellow);
    frame.add(ui::picture("fengexian.png"), centered());
    const bool waiting = addAmounts(frame, 0.3f, "L_tdgx", model.shareToReceive(), color::kWhite);

    auto& gather = add(ui::button("secLVbotBn1.png", tr("L_qwcj"), cjItemCallback), inside(Anchor::BottomRight));
    auto& receive = add(ui::button("secLVbotBn2.png", tr("L_lq"), [this] { lqItemCallback(); }),
                        leftOf(gather, 10).named("receive"));
    // Hidden rather than left out, because the hint below takes its width and height from this
    // button's box.
    receive.setVisible(waiting);
    add(ui::label(tr("L_jlqk"), font(18).colored(color::kRed).wrapped(receive.box().left() - 24)),
        atPoint(10, receive.box().center().y, Anchor::Left));
}

void SharedResourcesPane::lqItemCallback() {
    // A refusal ends in a notice and no request is sent.
    if (mayReceiveShares(UnionData::getInstance().getHeroUnionData())) {
        request(GameOperateType::RecShareResource, {}, {});
    } else {
        alert(tr("L_xjwflq"));
    }
}

}  // namespace game
