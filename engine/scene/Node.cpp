/*
 * Keeps a tree of boxes and carries placement, drawing, time and input through it. Adding goes
 * through `adopt`, which sorts the child in, places it and lets it enter the scene; removal goes
 * through `release`, which hands the child to the stage and leaves a null behind, so loops over
 * `children_` must expect nulls. Geometry is worked out from the fields on each call, with nothing
 * cached. `enterScene` and `exitScene` walk the tree and tell the stage which nodes need ticking
 * or layout.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Timeline.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Node::Node() = default;
Node::Node(Size size) : size_(size) {}
Node::~Node() {
    if (holed_) Stage::get().forgetHoles(*this);
}

// The tree

void Node::adopt(NodePtr child, const Placement& placement) {
    // One counter serves all parents, so a later arrival has the larger number and ties in z-order
    // need no renumbering. The z-order is set before the insertion, so `place` finds it unchanged
    // and does not move the child again.
    static std::uint64_t arrivals = 0;
    Node& node = *child;
    node.parent_ = this;
    node.arrival_ = ++arrivals;
    node.zOrder_ = placement.zOrder.value_or(node.zOrder_);
    insertInOrder(std::move(child));
    if (hasLapsed()) node.lapseAll();
    node.onAttached();
    node.place(placement);
    if (inScene_) node.enterScene();
}

void Node::insertInOrder(NodePtr child) {
    const auto drawsBefore = [](const Node& first, const Node& second) {
        return std::pair(first.zOrder_, first.arrival_) < std::pair(second.zOrder_, second.arrival_);
    };
    // Most children go last, behind whatever holes there are.
    while (!children_.empty() && !children_.back()) {
        children_.pop_back();
        --holes_;
    }
    if (children_.empty() || !drawsBefore(*child, *children_.back())) {
        child->slot_ = children_.size();
        children_.push_back(std::move(child));
        return;
    }
    // The search below dereferences the elements it compares, so no null may remain. With z-orders
    // 0, 0, 5, a new child of 0 goes to index 2, and the loop after it gives the 5 slot 3.
    compact();
    const auto place =
        std::upper_bound(children_.begin(), children_.end(), child,
                         [&](const NodePtr& first, const NodePtr& second) { return drawsBefore(*first, *second); });
    const auto inserted = children_.insert(place, std::move(child));
    for (auto later = inserted; later != children_.end(); ++later) {
        (*later)->slot_ = static_cast<std::size_t>(later - children_.begin());
    }
}

NodePtr Node::release(const Node& child) {
    // `parent_` stays set after a release, so the slot has to prove that the child is still held.
    // A second release finds a null or another node there and gives null.
    if (child.parent_ != this || child.slot_ >= children_.size() || children_[child.slot_].get() != &child) {
        return nullptr;
    }
    NodePtr released = std::move(children_[child.slot_]);
    // `holed_` stays set when `compact` runs early, which keeps the node from being put on the
    // stage's list twice.
    if (holes_++ == 0 && !std::exchange(holed_, true)) Stage::get().noteHoles(*this);
    return released;
}

void Node::compact() {
    if (holes_ == 0) return;
    std::erase(children_, nullptr);
    holes_ = 0;
    for (std::size_t index = 0; index < children_.size(); ++index) children_[index]->slot_ = index;
}

void Node::remove() {
    // Nothing is released when the node's own `onExit` asks again.
    if (NodePtr self = parent_ ? parent_->release(*this) : nullptr) Stage::get().retire(std::move(self));
}

void Node::removeChildren() {
    holes_ = 0;
    // The list is emptied before the first child is retired, so a child added meanwhile goes into
    // the new list and is kept.
    for (NodePtr& child : std::exchange(children_, {})) {
        if (child) Stage::get().retire(std::move(child));
    }
}

void Node::removeChild(std::string_view name) {
    for (Node* child : children()) {
        if (child->name_ == name) child->remove();
    }
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const NodePtr& child : children_) {
        if (child) snapshot.push_back(child.get());
    }
    return snapshot;
}

Node* Node::childNamed(std::string_view name) const {
    for (const NodePtr& child : children_) {
        if (child && child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::childTagged(int tag) const {
    for (const NodePtr& child : children_) {
        if (child && child->tag_ == tag) return child.get();
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

void Node::setZOrder(int order) {
    // The node moves without being retired, so it neither lapses nor leaves the scene. It keeps
    // its arrival number: the first child, sent to z-order 5 and back to 0, is first again among
    // the zeros.
    if (std::exchange(zOrder_, order) == order || !parent_) return;
    if (NodePtr self = parent_->release(*this)) parent_->insertInOrder(std::move(self));
}

void Node::enterScene() {
    // A sibling's or the parent's `onEnter` may have added or removed this node already.
    if (inScene_ || hasLapsed()) return;
    inScene_ = true;
    if (timeline_) Stage::get().startTicking(*this);
    if (laysOut_) Stage::get().startLayingOut(*this);
    // Children enter before their parent's `onEnter`, which may therefore count on them. One of
    // their handlers may take this node out of the scene, so the flag is checked again.
    for (Node* child : children()) child->enterScene();
    if (inScene_) onEnter();
}

void Node::lapseAll() {
    lapse();
    for (const NodePtr& child : children_) {
        if (child) child->lapseAll();
    }
}

void Node::exitScene() {
    // The flag is cleared before any handler runs, so a nested call returns at once and `onExit`
    // runs once for each stay.
    if (!std::exchange(inScene_, false)) return;
    for (Node* child : children()) child->exitScene();
    onExit();
}

void Node::enableLayout() {
    // Outside the scene only the flag is set, and `enterScene` registers the node later.
    if (!std::exchange(laysOut_, true) && inScene_) Stage::get().startLayingOut(*this);
}

// Geometry

void Node::place(const Placement& placement) {
    const Size room = parent_ ? parent_->size_ : Size();
    // With a share of (0.5, 0.5) in a parent of 200 x 100 and points (10, 0), the node lands at
    // (110, 50). Without a share the points are added to the present position, so placing twice
    // moves it twice.
    position_ = (placement.share ? room.at(*placement.share) : position_) + placement.points;
    if (placement.anchor) anchor_ = *placement.anchor;
    if (placement.zOrder) setZOrder(*placement.zOrder);
    if (placement.tag) tag_ = *placement.tag;
    if (placement.scale) setScale(*placement.scale);
    if (!placement.name.empty()) name_ = placement.name;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
}

void Node::setSize(Size size) {
    if (std::exchange(size_, size) != size) onResized();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scale_ = {scaleX, scaleY};
}

void Node::shrinkToFit(Size limit) {
    // A limit of zero or less leaves that direction free. A node of 200 x 50 at scale 1 with the
    // limit 100 x 40 gets shares 0.5 and 0.8, and the smaller, 0.5, scales both directions.
    const auto share = [](float length, float room) { return room > 0 && length > room ? room / length : 1; };
    scale_ = scale_ * std::min(share(std::abs(width() * scale_.x), limit.width),
                               share(std::abs(height() * scale_.y), limit.height));
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setMirrored(bool mirrored) {
    mirrored_ = mirrored;
}

Affine Node::toParent() const {
    Affine transform = Affine::of(position_, rotation_, {mirrored_ ? -scale_.x : scale_.x, scale_.y});
    // Moves the origin so that the anchor, not the corner, lies at the position. For a size of 100
    // x 40, a central anchor, scale 2 and position (300, 200), the corner (-50, -20) goes to (200,
    // 160).
    transform.origin = transform(-size_.at(anchor_));
    return transform;
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * toParent() : toParent();
}

Rect Node::box() const {
    return toParent()(Rect{{}, size_});
}

Rect Node::worldBox() const {
    return worldTransform()(Rect{{}, size_});
}

Vec2 Node::toWorld(Vec2 local) const {
    return worldTransform()(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return worldTransform().inverse()(world);
}

bool Node::hits(Vec2 world) const {
    return Rect{{}, size_}.contains(toLocal(world)) && !isClippedAt(world);
}

bool Node::isClippedAt(Vec2 world) const {
    // A clipping parent's `hits` asks about its own ancestors in turn, so the two methods together
    // climb to the root.
    return parent_ && (parent_->clips_ ? !parent_->hits(world) : parent_->isClippedAt(world));
}

// Appearance

std::size_t Node::firstUncovered() const {
    // Searches from the front, since the frontmost covering child hides the others. The index is
    // unsigned, so it is tested before it is lowered.
    for (std::size_t index = children_.size(); index-- > 0;) {
        if (const Node* child = children_[index].get(); child && child->covers_ && child->visible_) return index;
    }
    return 0;
}

bool Node::isShown() const {
    if (!inScene_ || !visible_) return false;
    if (!parent_) return true;
    const auto& siblings = parent_->children_;
    // Only siblings in front of this node can cover it, so the walk stops on reaching it. Opacity
    // plays no part here.
    for (auto front = siblings.rbegin(); front != siblings.rend() && front->get() != this; ++front) {
        if (*front && (*front)->covers_ && (*front)->visible_) return false;
    }
    return parent_->isShown();
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, or 300 would wrap to 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::render(Renderer& renderer, const Affine& parentToFrame, Color inherited) {
    if (!visible_ || opacity_ == 0) return;
    const Renderer::Brush brush{parentToFrame * toParent(), inherited * tint_.withAlpha(opacity_), look_};
    const auto renderChildren = [&](auto first, auto last) {
        if (first == last) return;
        if (clips_) {
            // The box is in this node's coordinates, so the brush must be set before the view test
            // and the clip. The early return comes before `pushClip`, which keeps pushes and pops
            // paired.
            renderer.brush() = brush;
            if (!renderer.isInView({{}, size_})) return;
            renderer.pushClip({{}, size_});
        }
        for (; first != last; ++first) {
            if (*first) (*first)->render(renderer, brush.transform, brush.color);
        }
        if (clips_) renderer.popClip();
    };

    // Children are sorted, so one split separates those behind the node from those in front:
    // z-orders -1, 0, 3 split after the first. Starting at the covering child leaves out all
    // siblings behind it, but the node's own picture is still drawn.
    const auto back = children_.begin() + static_cast<std::ptrdiff_t>(firstUncovered());
    const auto front =
        std::find_if(back, children_.end(), [](const NodePtr& child) { return child && child->zOrder_ >= 0; });
    renderChildren(back, front);
    // The children behind have left their own brushes in the renderer.
    renderer.brush() = brush;
    draw(renderer);
    renderChildren(front, children_.end());
}

// Time

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    // A timeline made outside the scene starts ticking in `enterScene`.
    if (inScene_) Stage::get().startTicking(*this);
    return *timeline_;
}

void Node::run(Action action, int tag) {
    timeline().addAction(std::move(action), tag);
}

void Node::stopActions() {
    if (timeline_) timeline_->stop(Timeline::Kind::Action);
}

void Node::stopAction(int tag) {
    // Untagged actions share `kNoTag`, so it names none in particular and stops nothing.
    // `stopTimer` does likewise, which lets untagged timers run side by side.
    if (timeline_ && tag != kNoTag) timeline_->stop(Timeline::Kind::Action, tag);
}

bool Node::isRunning(int tag) const {
    return timeline_ && timeline_->has(Timeline::Kind::Action, tag);
}

bool Node::hasActions() const {
    return timeline_ && timeline_->has(Timeline::Kind::Action);
}

void Node::after(float seconds, std::function<void()> callback, int tag) {
    stopTimer(tag);
    timeline().addTimer(
        seconds, Timeline::Repeat::Once, [callback = std::move(callback)](float) { callback(); }, tag);
}

void Node::every(float seconds, std::function<void()> callback, int tag) {
    stopTimer(tag);
    timeline().addTimer(
        seconds, Timeline::Repeat::Forever, [callback = std::move(callback)](float) { callback(); }, tag);
}

void Node::everyFrame(std::function<void(float seconds)> callback, int tag) {
    stopTimer(tag);
    timeline().addTimer(0, Timeline::Repeat::Forever, std::move(callback), tag);
}

void Node::stopTimer(int tag) {
    if (timeline_ && tag != kNoTag) timeline_->stop(Timeline::Kind::Timer, tag);
}

// Input

void Node::setTouchListener(TouchListener listener) {
    // A listener without `began` could never claim a touch, so it counts as none.
    listener_ = listener.began ? std::make_shared<const TouchListener>(std::move(listener)) : nullptr;
}

void Node::onTap(std::function<void()> callback, Claim claim) {
    if (!callback) return setTouchListener({});
    const auto isOnNode = [this](const Touch& touch) { return hits(touch.location) && isShown(); };
    setTouchListener({
        .began = [=](const Touch& touch) { return isOnNode(touch) ? claim : Claim::Ignore; },
        .ended =
            [=](const Touch& touch) {
                // Checked again because the node may have moved, been hidden or been covered since
                // the touch began.
                if (touch.isTap() && isOnNode(touch)) callback();
            },
        .role = TouchListener::Role::Control,
    });
}

void Node::onBackKey(std::function<void()> callback) {
    onBackKey_ = std::move(callback);
}

void Node::onConfirmKey(std::function<void()> callback, bool alsoSpace) {
    onConfirmKey_ = std::move(callback);
    confirmsOnSpace_ = alsoSpace;
}

}  // namespace engine
