#include "base/maps/BaseMap.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/buildings/Construction.h"
#include "base/hud/AlwaysInWorldLayer.h"
#include "shell/kit/GlobalTipsSprite.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// A longer single move of the finger is a drag.
constexpr float kTapStride = 15;
constexpr float kMoment = 0.1f;
/// From here it glides to rest just below the HUD's VIP button.
const Placement kBanner = at(0.5f, 0.83f);

/// Where a plate's words stand, in world coordinates; empty without any.
Rect wordsOf(const Node& node) {
    Rect words;
    for (const Node* child : node.children()) {
        const Rect box = dynamic_cast<const Label*>(child) ? child->worldBox() : wordsOf(*child);
        if (!box.isEmpty()) words = words.isEmpty() ? box : words.united(box);
    }
    return words;
}

/// How deep a HUD picture may reach over an end of a plate, beside its words, and the plate still show.
constexpr float kGraze = 8;

/// Whether a HUD picture lies over the plate's words, or runs over one of its ends (more than a corner).
bool covers(const Rect& picture, const Rect& words, const Rect& box) {
    if (!words.isEmpty() && picture.intersects(words)) return true;
    const Size overlap = picture.intersection(box).size;
    return (overlap.width > kGraze && overlap.height > box.size.height / 2) ||
           (overlap.height > kGraze && overlap.width > box.size.width / 2);
}

}  // namespace

BaseMap::BaseMap(std::string_view picture, float maxZoom, std::string_view hintKey)
    : Layer(VisibleRect::getVisibleSize()),
      hintKey_(hintKey),
      view_(&add(std::make_unique<ScrollView>(size(), ScrollView::Direction::Both))),
      ground_(&view_->content().add(ui::picture(picture), inside(Anchor::BottomLeft))) {
    setPosition(VisibleRect::leftBottom());
    view_->setContentSize(ground_->size());
    view_->setZoomRange(1, maxZoom);
    view_->setBounces(false);
    view_->onScroll = [this] { showBadges(!view_->isDragging()); };
    view_->onRest = [this] { showBadges(true); };

    // The guide may end at any moment, by a push; the HUD folds and unfolds.
    everyFrame([this](float) {
        updateScrolling();
        uncoverPlates();
    });
    updateScrolling();
    setTouchListener({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch&) { pressed_ = {}; },
    });
}

void BaseMap::updateScrolling() {
    const bool scrolls = !Hero::getInstance().isInGuide();
    if (scrolls != view_->isTouchEnabled()) view_->setTouchEnabled(scrolls);
}

void BaseMap::setShown(bool shown) {
    setVisible(shown);
    removeChild("tips");
    if (shown) addTips();
}

void BaseMap::addTips() {
    after(kMoment, [this] {
        if (!isVisible()) return;
        auto& tips = add(std::make_unique<GlobalTipsSprite>("tipsTextBg.png"), kBanner.named("tips"));
        tips.setLabelString(tr(hintKey_));
        tips.run({tips.createAnimate(), GlobalTipsSprite::createDisApperAni()});
    });
}

void BaseMap::registerBadge(Node& badge) {
    std::erase_if(badges_, [](const Weak<Node>& other) { return !other; });
    badges_.emplace_back(badge);
    registerPlate(badge);
}

void BaseMap::registerPlate(Node& plate) {
    std::erase_if(plates_, [](const Weak<Node>& other) { return !other; });
    plates_.emplace_back(plate);
}

void BaseMap::showBadges(bool shown) {
    badgesShown_ = shown;
    for (const Weak<Node>& badge : badges_) {
        if (badge) badge->setVisible(shown);
    }
    uncoverPlates();
}

void BaseMap::uncoverPlates() {
    const AlwaysInWorldLayer* hud = AlwaysInWorldLayer::getInstance();
    if (!hud || !isShown()) return;
    const std::vector<Rect> hudPictures = hud->picturesInView();
    for (const Weak<Node>& plate : plates_) {
        if (!plate) continue;
        const bool isBadge =
            std::ranges::any_of(badges_, [&](const Weak<Node>& badge) { return badge.get() == plate.get(); });
        if (isBadge && !badgesShown_) continue;
        // A plate whose rim only grazes a column keeps its words in sight; one whose frame runs under it gives way.
        const Rect words = wordsOf(*plate);
        const Rect box = plate->worldBox();
        plate->setVisible(
            std::ranges::none_of(hudPictures, [&](const Rect& picture) { return covers(picture, words, box); }));
    }
}

void BaseMap::flash(Node& node, std::function<void()> then) {
    node.setTint(kPressedTint);
    node.after(kMoment, [&node, then = std::move(then)] {
        node.setTint(color::kWhite);
        if (then) then();
    });
}

Claim BaseMap::onTouchBegan(const Touch& touch) {
    if (!isShown()) return Claim::Ignore;
    // A second finger makes a pinch of the press.
    pressed_ = pressed_ ? nullptr : targetAt(touch.location);
    return Claim::Swallow;
}

void BaseMap::onTouchMoved(const Touch& touch) {
    // The map follows the finger, so a slow drag never leaves its site: only the whole way tells it from a tap.
    const bool dragged = touch.delta().length() > kTapStride || touch.distanceFromStart() > 3 * kTapStride;
    if (pressed_ && (dragged || !pressed_->hits(touch.location))) pressed_ = {};
}

void BaseMap::onTouchEnded(const Touch&) {
    showBadges(true);
    if (Node* target = std::exchange(pressed_, {}).get()) onTapped(*target);
}

void showUpgradeProgress(Node& node, const BuildingData* building, const Placement& placement) {
    constexpr char kName[] = "progressBar";
    if (!building || !isUpgrading(*building)) return node.removeChild(kName);
    auto* bar = node.child<ui::FillBar>(kName);
    if (!bar) bar = &node.add(ui::fillBar("progBarBg.png", "progBarLine.png"), placement.named(kName));
    bar->setShare(std::floor(100 * upgradeProgress(*building)) / 100);
}

}  // namespace game
