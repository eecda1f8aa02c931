#include "alliance/UnionAwardLayer.h"

#include <array>

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "alliance/hub/UnionLayer.h"
#include "base/BuildingData.h"
#include "shell/EvenWrap.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kRewardRefused = 1;
constexpr int kCommandCenterLevelForAlliances = 5;
constexpr float kButtonScale = 0.77f;
constexpr float kButtonGap = 44;

struct Benefit {
    std::string_view titleKey;
    std::string_view textKey;
};

constexpr std::array<Benefit, 4> kBenefits{{
    {"L_lmkj", "L_dzjc"},
    {"L_lmfb", "L_tzjx"},
    {"L_lmsd", "L_mfdh"},
    {"L_lmxf", "L_gjb"},
}};

}  // namespace

void openUnionAward() {
    present<UnionAwardLayer>(z::kHud);
}

UnionAwardLayer::UnionAwardLayer() : Popup({.title = tr("L_lmjl"), .size = {1_own, 1.9_own}}) {
    const bool inAlliance = UnionData::getInstance().hasUnion();
    const Node& benefits = createDesUI(inAlliance, createReceiveUI(inAlliance));
    if (!inAlliance) addWaysIn(benefits);
}

Node& UnionAwardLayer::createReceiveUI(bool canReceive) {
    auto& box = panel().add(ui::frame("KK.png", {0.92_w, 2.2_own}), at(0.5f, 0.86f, Anchor::Top));
    auto& gift = box.add(ui::picture("leftPic9.png"), at(0.08f, 0.5f));
    auto& receive = box.add(ui::button("secLVbotBn2.png", tr("L_lq"), [this] { receiveItemCallback(); }),
                            at(0.97f, 0.5f, Anchor::Right).scaled(kButtonScale));
    receive.setEnabled(canReceive);

    // Between the gift and the button, its lines break evenly: no single word or mark is left on the last.
    const float room = receive.box().left() - gift.box().right() - 12;
    const std::string text = tr("L_cjjrjl");
    const TextStyle style = font(18);
    box.add(ui::label(text, style.wrapped(evenWrapWidth(text, style, room))), rightOf(gift, 6));
    return box;
}

Node& UnionAwardLayer::createDesUI(bool canReceive, const Node& receiveBox) {
    auto& box = panel().add(ui::frame("KK.png", {0.92_w, canReceive ? 8.7_own : 7.4_own}), below(receiveBox, 10));
    const float margin = 0.02f * box.height();
    auto list = ui::list({box.width(), box.height() - 2 * margin});
    for (const Benefit& benefit : kBenefits) list->append(createDesSpr(tr(benefit.titleKey), tr(benefit.textKey)));
    // Where the benefits run past the box, as the longer translations do, they stop short of its foot at the end of a
    // line, rather than show half of the next.
    list->setSize({list->width(), wholeLinesView(*list, list->height())});
    box.add(std::move(list), inside(Anchor::Top, {0, margin}));
    return box;
}

NodePtr UnionAwardLayer::createDesSpr(std::string title, std::string text) const {
    const float width = 0.86f * panel().width();
    auto star = ui::picture("xing.png");
    star->setScale(0.6f);
    return ui::column(4, 0, ui::group(),
                      ui::row(3, std::move(star), ui::label(std::move(title), font(20).colored(color::kCyan))),
                      ui::label(std::move(text), font(18).wrapped(width)), ui::line("buffBgLine.png", width));
}

void UnionAwardLayer::addWaysIn(const Node& benefits) {
    auto create = ui::button("secLVbotBn2.png", tr("L_cjlm"), [this] { jumpToUnionLayer(true); });
    auto join = ui::button("secLVbotBn1.png", tr("L_jrlm"), [this] { jumpToUnionLayer(false); });
    // A caption that its picture cannot hold is shrunk, so a longer one would read smaller than its neighbour: both
    // buttons are widened alike until the longer caption fits, within the panel.
    const auto needed = [](std::string_view key) {
        return ui::Button::widthToHold(Label::measure(tr(key), ui::Button::kCaptionStyle).width);
    };
    const float most = (0.92f * panel().width() / kButtonScale - kButtonGap) / 2;
    const float width = std::min(most, std::max({create->width(), needed("L_cjlm"), needed("L_jrlm")}));
    create->setSize({width, create->height()});
    join->setSize({width, join->height()});
    panel().add(ui::row(kButtonGap, std::move(create), std::move(join)), below(benefits, 8).scaled(kButtonScale));
}

void UnionAwardLayer::receiveItemCallback() {
    request(GameOperateType::RecUnionAward, &UnionAwardLayer::receiveSocketRequested);
}

void UnionAwardLayer::receiveSocketRequested(const Reply& reply) {
    if (reply.code() == kRewardRefused) toast(tr("L_lqsba"));
    close();
}

void UnionAwardLayer::jumpToUnionLayer(bool toCreate) {
    if (CommandCenterData::getInstance().getLevel() < kCommandCenterLevelForAlliances) {
        toast(tr("L_lmkf"));
    } else {
        auto& hub = present<UnionLayer>(z::kScreen);
        if (toCreate) hub.jumpToCreateLayer();
    }
    close();
}

}  // namespace game
