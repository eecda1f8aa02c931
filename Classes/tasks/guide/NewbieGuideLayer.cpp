#include "tasks/guide/NewbieGuideLayer.h"

#include <cmath>
#include <numbers>

#include "net/SocketChat.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr TextStyle kTipsStyle = font(20);
constexpr float kTipsPadding = 40;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSwingSeconds = 0.5f;
constexpr float kArrowSwing = 30;

Vec2 edgeOf(GuideArrow side) {
    switch (side) {
        case GuideArrow::Right: return Anchor::Right;
        case GuideArrow::Below: return Anchor::Bottom;
        case GuideArrow::BelowLeft: return Anchor::BottomLeft;
        case GuideArrow::Above: break;
    }
    return Anchor::Top;
}

/// Under the overlay an alert could not be answered, and would bar the hole for good.
void liftAlert() {
    AlertBox* alert = AlertBox::getInstance();
    if (alert && alert->zOrder() < z::kGuideAlert) alert->setZOrder(z::kGuideAlert);
}

/// The guide goes on until the server answers with a push of its own.
void closeNewbieGuide() {
    SocketChat::getInstance().sendInfoToServer(GameOperateType::NewbieGuideClosed);
}

}  // namespace

NewbieGuideLayer::NewbieGuideLayer()
    : Layer(VisibleRect::getVisibleSize()),
      tipsBox_(&add(ui::frame("AsecLVinfoBgN.png"), centered().z(1).named("tips"))),
      tipsRim_(&tipsBox_->add(ui::frame("guideTipsRim.png"), inside(Anchor::BottomLeft))),
      tips_(&tipsBox_->add(ui::label({}, kTipsStyle))),
      closeItem_(&tipsBox_->add(ui::button("tckgb.png", [this] { showCloseTips(); }), atZ(1).named("skipGuide"))),
      figure_(&add(ui::picture("yindao.png"))),
      hole_(&add(ui::group())),
      holeFrame_(&hole_->add(ui::frame("newGuidePick.png"))),
      arrow_(&add(ui::picture("target.png"))) {
    setName("guide");
    setPosition(VisibleRect::leftBottom());
    holeFrame_->setVisible(false);
    arrow_->setVisible(false);
    setTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .ended = [this](const Touch&) { onTouchEnded(); },
    });
    everyFrame([](float) { liftAlert(); });
}

void NewbieGuideLayer::setTipsContent(std::string text) {
    const float room = std::trunc(0.85f * tipsBox_->width());
    tips_->setStyle(Label::measure(text, kTipsStyle).width > room ? kTipsStyle.wrapped(room) : kTipsStyle);
    tips_->setText(std::move(text));
    tipsBox_->setSize({tipsBox_->width(), tips_->height() + kTipsPadding});
    tips_->place(centered());
    tipsRim_->setSize(tipsBox_->size());
    closeItem_->place(at(1, 1, Anchor::BottomRight).offset(-12, -10));
    setTipsPosition(tipsBox_->position());
}

void NewbieGuideLayer::setTipsPosition(Vec2 center) {
    tipsBox_->setPosition(center);
    figure_->place(atPoint(tipsBox_->box().at(Anchor::TopLeft), {0, 0.04f}));
}

void NewbieGuideLayer::setCouldTouchSize(Size size) {
    hole_->setSize(size);
    holeFrame_->setSize(size);
    holeFrame_->place(centered());
}

void NewbieGuideLayer::setCouldTouchPositionAndArrowRotate(Vec2 center, GuideArrow side) {
    hole_->place(atPoint(center));
    holeFrame_->setVisible(true);

    const auto degrees = static_cast<float>(side);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 away = Vec2{std::sin(radians), std::cos(radians)} * kArrowSwing;
    arrow_->place(atPoint(hole_->box().at(edgeOf(side)), Anchor::Bottom));
    arrow_->setRotation(degrees);
    arrow_->setVisible(true);
    arrow_->stopActions();
    arrow_->run(act::forever({act::moveBy(kSwingSeconds, away), act::moveBy(kSwingSeconds, away * -1)}));
}

void NewbieGuideLayer::setCouldTouchVisiable(bool visible) {
    holeFrame_->setVisible(visible);
}

void NewbieGuideLayer::showWithFadeIn(float delay) {
    setOpacity(0);
    setCouldTouch(false);
    run({act::delay(delay), act::fadeIn(kFadeSeconds), act::call([this] { setCouldTouch(true); })});
}

void NewbieGuideLayer::showTipsWaitClick(std::string text, std::function<void()> onTap) {
    for (Node* piece : {figure_, arrow_, holeFrame_, closeItem_}) piece->setVisible(false);
    setTipsContent(std::move(text));
    addTapHint();
    onTap_ = std::move(onTap);
}

void NewbieGuideLayer::addTapHint() {
    auto& spot = tipsBox_->add(ui::picture("ts2.png"), inside(Anchor::BottomRight, {12, 13}));
    tipsBox_->add(ui::picture("ts1.png"), above(spot, 0.1f * spot.height()))
        .run(act::forever({act::eased(ease::sineOut, act::moveBy(kSwingSeconds, {0, 5})),
                           act::eased(ease::sineInOut, act::moveBy(kSwingSeconds, {0, -5}))}));
}

void NewbieGuideLayer::setCouldTouch(bool couldTouch) {
    couldTouch_ = couldTouch;
    // Only an open hole can be found by its name.
    hole_->setName(couldTouch ? "hole" : "");
}

Claim NewbieGuideLayer::onTouchBegan(const Touch& touch) const {
    const bool passes = !onTap_ && couldTouch_ && hole_->width() > 0 && hole_->hits(touch.location) && touch.wheel == 0;
    return passes ? Claim::Share : Claim::Swallow;
}

void NewbieGuideLayer::onTouchEnded() const {
    if (onTap_) onTap_();
}

void NewbieGuideLayer::showCloseTips() {
    // Not bound to this overlay: the next step may replace it while the player makes up their mind.
    game::confirm(tr("L_Drama_3"), closeNewbieGuide, z::kGuideAlert);
}

}  // namespace game
