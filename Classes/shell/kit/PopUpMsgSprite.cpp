#include "shell/kit/PopUpMsgSprite.h"

#include <algorithm>

#include "shell/kit/AlertBox.h"
#include "shell/kit/Effects.h"
#include "shell/kit/VisibleRect.h"
#include "shell/kit/Widgets.h"

namespace game {
namespace {

/// Between the toast and an alert's frame, which its pop overshoots by a little, and between two toasts.
constexpr float kGap = 8;
constexpr int kOpaque = 255;

std::uint64_t nextToast() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

PopUpMsgSprite::PopUpMsgSprite(std::string text) : NineSlice("AsecLVinfoBgN.png"), made_(nextToast()) {
    auto label = ui::label(std::move(text), font(28).wrapped(0.85f * width(), Align::Center));
    setSize({width(), label->height() + 40});
    add(std::move(label), centered().z(2));
    setName("toast");
    setScale(0.2f);
    run(createAnimate());
    everyFrame([this](float) {
        if (parent()) settle(*parent());
    });
}

Action PopUpMsgSprite::createAnimate() {
    const Vec2 rise{0, 0.4f * VisibleRect::getVisibleSize().height};
    return {GeneralMethod::createPopupAnimate(1.2f, 0.1f, 0.1f), act::delay(1.2f),
            act::together({act::moveBy(0.3f, rise), act::fadeOut(0.3f)}), act::remove()};
}

void PopUpMsgSprite::settle(Node& parent) {
    std::vector<PopUpMsgSprite*> toasts;
    for (Node* child : parent.children()) {
        if (auto* toast = dynamic_cast<PopUpMsgSprite*>(child)) toasts.push_back(toast);
    }
    std::ranges::sort(toasts, std::ranges::greater(), &PopUpMsgSprite::made_);
    for (auto toast = toasts.begin(); toast != toasts.end(); ++toast) {
        (*toast)->keepOffAlert();
        (*toast)->standAbove({toasts.begin(), toast});
    }
    // A pile that runs out of the top comes down as far as the room below allows: to the foot of the view, or to just
    // above an open alert's panel. Toasts already floating off are left to go.
    std::erase_if(toasts, [](const PopUpMsgSprite* toast) { return toast->opacity() < kOpaque; });
    if (toasts.size() < 2) return;
    const Rect view = VisibleRect::getVisibleRect();
    const AlertBox* box = AlertBox::getInstance();
    const float floor = box && box->isShown() ? box->panel().worldBox().top() + kGap : view.bottom();
    float top = view.bottom();
    float bottom = view.top();
    for (const PopUpMsgSprite* toast : toasts) {
        top = std::max(top, toast->plate().top());
        bottom = std::min(bottom, toast->plate().bottom());
    }
    const float drop = std::min(top - view.top(), bottom - floor);
    if (drop <= 0) return;
    for (PopUpMsgSprite* toast : toasts) toast->setPosition(toast->position() - Vec2{0, drop});
}

Rect PopUpMsgSprite::plate() const {
    const Vec2 middle = parent()->toWorld(position());
    return {middle - Vec2{width() / 2, height() / 2}, size()};
}

void PopUpMsgSprite::keepOffAlert() {
    const AlertBox* box = AlertBox::getInstance();
    if (!box || !box->isShown()) return;
    const Rect panel = box->panel().worldBox();
    const Rect plate = this->plate();
    if (!plate.intersects(panel)) return;
    const float middle = plate.center().y;
    const float view = VisibleRect::getVisibleRect().top();
    const float above = std::max((panel.top() + view) / 2, panel.top() + kGap + height() / 2);
    const float lifted = std::min(above, view - height() / 2);
    // Only ever up, the way it floats off anyway; the rise carries the lift along.
    if (lifted > middle) setPosition(position() + Vec2{0, lifted - middle});
}

void PopUpMsgSprite::standAbove(const std::vector<PopUpMsgSprite*>& later) {
    // Each lift is up, so a toast that it brings into the way lies higher than the last; the count bounds the rounds.
    for (std::size_t round = 0; round <= later.size(); ++round) {
        const Rect plate = this->plate();
        float lift = 0;
        for (const PopUpMsgSprite* other : later) {
            const Rect theirs = other->plate();
            if (plate.intersects(theirs)) lift = std::max(lift, theirs.top() + kGap - plate.bottom());
        }
        if (lift <= 0) return;
        setPosition(position() + Vec2{0, lift});
    }
}

}  // namespace game
