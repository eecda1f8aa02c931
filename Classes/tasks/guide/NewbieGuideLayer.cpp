#include "tasks/guide/NewbieGuideLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Affine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "net/SocketChat.h"
#include "shell/kit/Kit.h"
#include "shell/kit/PopUpMsgSprite.h"
#include "tasks/guide/Legible.h"

namespace game {
namespace {

constexpr TextStyle kTipsStyle = font(20);
constexpr float kTipsPadding = 40;
constexpr float kTipsMargin = 75;
/// Room for the figure at the frame's left and the skip button at its right.
constexpr float kTipsMinWidth = 230;
/// The widths at which the text may wrap, widest first: a narrower, taller box fits where a wide one would cover.
constexpr std::array kTipsRooms{425.f, 320.f, 250.f, 180.f};
/// A narrower, taller box reads worse, and wins only where it covers less.
constexpr float kNarrowerTips = 30;
/// The figure is drawn smaller, or left out, only where at its whole size it would cover more than that costs.
struct FigureSize {
    float scale;
    float cost;
};
constexpr std::array kFigureSizes{FigureSize{1, 0}, FigureSize{0.6f, 40}, FigureSize{0, 100}};
/// The figure's feet stand this share of its height into the frame's top.
constexpr float kFigureSink = 0.04f;
/// The close button's bottom-right corner from the frame's top-right.
constexpr Vec2 kCloseInset{12, 10};
constexpr float kFadeSeconds = 0.5f;
constexpr float kSwingSeconds = 0.5f;

Rect grown(const Rect& box, float by) {
    return {box.origin - Vec2{by, by}, {box.size.width + 2 * by, box.size.height + 2 * by}};
}

/// Where the gathering of sights stands: the map from the parent's space to the world's, the least picture that is a
/// map's ground, and whether it is on one.
struct Gathering {
    Affine toWorld;
    float ground;
    bool onMap = false;
};

std::string_view pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->picture();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->picture();
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node)) return slice->picture();
    return {};
}

/// The letters, the controls and the pictures that are read in view under `node`, in the world's space; those of
/// toasts, which pass, are left out, and so is what a full screen hides. It runs every frame, over lists that may
/// hold thousands of rows: each node's map is made once, from its parent's.
void collectSights(const Node& node, Gathering from, const Node& skipped, Rect view, NewbieGuideLayer::Sights& seen) {
    if (&node == &skipped || node.opacity() == 0 || dynamic_cast<const PopUpMsgSprite*>(&node)) return;
    const Affine mine = from.toWorld * node.toParent();
    const Rect box = mine(Rect{{}, node.size()});
    // A picture drawn behind the picture or button that holds it is a glow or a backdrop, and not read.
    const Node* holder = node.parent();
    const bool backdrop =
        node.zOrder() < 0 && (dynamic_cast<const Sprite*>(holder) || dynamic_cast<const Button*>(holder));
    const bool read = !backdrop && !legible::isShine(node) && !pictureOf(node).empty() &&
                      legible::isRead(box.size, node, from.onMap) && box.intersects(view);
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        const Rect word = mine(label->textBox());
        if (word.intersects(view)) seen.words.push_back(word);
    } else if (read) {
        seen.pictures.push_back(box);
    } else if (const auto* figure = dynamic_cast<const Skeleton*>(&node); figure && !from.onMap) {
        // A figure on bones, such as a result's banner with its stars, is read whatever its size.
        if (const Rect drawn = mine(figure->figureBox()); drawn.intersects(view)) seen.pictures.push_back(drawn);
    } else if (dynamic_cast<const Button*>(&node) && box.intersects(view)) {
        seen.controls.push_back(box);
    }
    const Rect inner = node.clipsChildren() ? box.intersection(view) : view;
    if (inner.isEmpty()) return;
    const bool ground = dynamic_cast<const Sprite*>(&node) && box.area() > from.ground;
    const Gathering down{mine, from.ground, from.onMap || ground};
    const std::vector<Node*> children = node.children();
    auto first = children.begin();
    for (auto child = children.begin(); child != children.end(); ++child) {
        if ((*child)->isVisible() && (*child)->coversSiblings()) first = child;
    }
    for (auto child = first; child != children.end(); ++child) {
        if ((*child)->isVisible()) collectSights(**child, down, skipped, inner, seen);
    }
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
    figure_->setName("guideFigure");
    arrow_->setName("guideArrow");
    setPosition(VisibleRect::leftBottom());
    wantedTips_ = size().at(Anchor::Center);
    holeFrame_->setVisible(false);
    arrow_->setVisible(false);
    setTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .ended = [this](const Touch&) { onTouchEnded(); },
    });
    everyFrame([this](float) {
        liftAlert();
        // The screen under a step may still be arriving, or waiting for its list: once its words and controls stand
        // still for a frame, and have moved since the text was placed, it is placed again.
        Sights seen = sightsOnScreen();
        if (seen == lastSights_ && seen != sights_) placeTips();
        lastSights_ = std::move(seen);
    });
}

void NewbieGuideLayer::setTipsContent(std::string text) {
    tips_->setText(std::move(text));
    placeTips();
}

void NewbieGuideLayer::setTipsPosition(Vec2 center) {
    wantedTips_ = center;
    placeTips();
}

NewbieGuideLayer::Sights NewbieGuideLayer::sightsOnScreen() const {
    Sights seen;
    const Rect view = VisibleRect::getVisibleRect();
    collectSights(Director::get().scene(), {.ground = legible::kMapGround * view.area()}, *this, view, seen);
    return seen;
}

TextStyle NewbieGuideLayer::tipsStyle(float room) const {
    return Label::measure(tips_->text(), kTipsStyle).width > room ? kTipsStyle.wrapped(room) : kTipsStyle;
}

void NewbieGuideLayer::changeTogether(const std::function<void()>& changes) {
    placingLater_ = true;
    changes();
    placingLater_ = false;
    placeTips();
}

void NewbieGuideLayer::placeTips() {
    if (placingLater_) return;
    sights_ = sightsOnScreen();
    const TipsObstacles clear{sights_.words, sights_.controls, sights_.pictures};
    // Each width, with the figure at each size; without a figure, as while the text waits for a tap, at none.
    const std::span<const FigureSize> figures =
        figureShown_ ? std::span<const FigureSize>(kFigureSizes) : std::span(kFigureSizes).last(1);
    std::vector<Size> boxes;
    for (const float room : kTipsRooms) {
        const Size text = Label::measure(tips_->text(), tipsStyle(room));
        boxes.push_back({std::max(kTipsMinWidth, std::ceil(text.width) + kTipsMargin), text.height + kTipsPadding});
    }
    std::vector<TipsFootprint> shapes;
    for (const FigureSize& size : figures) {
        for (std::size_t room = 0; room < boxes.size(); ++room) {
            const Size box = boxes[room];
            const Size figure = figure_->size() * size.scale;
            const Size close = closeItem_->size();
            shapes.push_back({box,
                              {{0, box.height - figure.height * kFigureSink}, figure},
                              {{box.width - kCloseInset.x - close.width, box.height - kCloseInset.y}, close},
                              kNarrowerTips * static_cast<float>(room) + size.cost});
        }
    }
    const Rect screen = VisibleRect::getVisibleRect();
    TipsPlace place;
    if (arrow_->isVisible()) {
        place = placeTipsBeside(fitFrame(), wantedSide_, shapes, screen, clear);
        pointArrow(place.arrow, toLocal(place.arrowFoot), place.arrowSwing, place.arrowLength / kArrowLength);
    } else {
        place = placeTipsNear(toWorld(wantedTips_), shapes, screen, clear);
    }
    const FigureSize figure = figures[place.shape / boxes.size()];
    figure_->setScale(figure.scale);
    figure_->setVisible(figure.scale > 0);
    tips_->setStyle(tipsStyle(kTipsRooms[place.shape % boxes.size()]));
    tipsBox_->setSize(shapes[place.shape].box);
    tips_->place(centered());
    tipsRim_->setSize(tipsBox_->size());
    closeItem_->place(at(1, 1, Anchor::BottomRight).offset(-kCloseInset.x, -kCloseInset.y));
    if (hint_) hint_->place(inside(Anchor::BottomRight, {12, 13}));
    tipsBox_->setPosition(toLocal({std::round(place.center.x), std::round(place.center.y)}));
    figure_->place(atPoint(tipsBox_->box().at(Anchor::TopLeft), {0, kFigureSink}));
}

Rect NewbieGuideLayer::fitFrame() {
    const Rect hole = hole_->worldBox();
    FramePlace frame{grown(hole, kFrameMargin)};
    if (holeFrame_->isVisible() && !hole.isEmpty())
        frame = fitHoleFrame(hole, sights_.words, sights_.pictures, VisibleRect::getVisibleRect());
    holeFrame_->setScale(frame.scale);
    holeFrame_->setSize(frame.box.size * (1 / frame.scale));
    holeFrame_->place(atPoint(hole_->toLocal(frame.box.center())));
    return frame.box;
}

void NewbieGuideLayer::setCouldTouchSize(Size size) {
    hole_->setSize(size);
}

void NewbieGuideLayer::setCouldTouchPositionAndArrowRotate(Vec2 center, GuideArrow side) {
    hole_->place(atPoint(center));
    holeFrame_->setVisible(true);
    wantedSide_ = side;
    arrow_->setVisible(true);
    placeTips();
}

void NewbieGuideLayer::pointArrow(GuideArrow side, Vec2 foot, float swing, float scale) {
    const auto degrees = static_cast<float>(side);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 away = Vec2{std::sin(radians), std::cos(radians)} * swing;
    arrow_->place(atPoint(foot, Anchor::Bottom));
    arrow_->setRotation(degrees);
    arrow_->setScale(scale);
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
    figureShown_ = false;
    for (Node* piece : {figure_, arrow_, holeFrame_, closeItem_}) piece->setVisible(false);
    setTipsContent(std::move(text));
    addTapHint();
    onTap_ = std::move(onTap);
    // On a desktop, Return or Space moves the dialogue on as a tap does.
    onConfirmKey([this] { onTouchEnded(); }, true);
}

void NewbieGuideLayer::addTapHint() {
    auto& spot = tipsBox_->add(ui::picture("ts2.png"), inside(Anchor::BottomRight, {12, 13}));
    hint_ = &spot;
    spot.add(ui::picture("ts1.png"), at(0.5f, 1.1f, Anchor::Bottom))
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
