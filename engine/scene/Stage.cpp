#include "engine/scene/Stage.h"

#include "engine/actions/Timeline.h"
#include "engine/core/Notify.h"

namespace engine {

Stage& Stage::get() {
    static Stage stage;
    return stage;
}

Stage::~Stage() {
    root_.reset();
    retired_.clear();
    // Nodes that other holders keep, destroyed later, need not report to a stage that is gone.
    for (Node* node : holed_) node->holed_ = false;
}

void Stage::setRoot(NodePtr root) {
    Node* entering = root.get();
    if (NodePtr leaving = std::exchange(root_, std::move(root))) retire(std::move(leaving));
    if (entering) entering->enterScene();
}

void Stage::startTicking(Node& node) {
    if (!std::exchange(node.ticking_, true)) ticking_.push_back(&node);
}

void Stage::startLayingOut(Node& node) {
    layingOut_.push_back(&node);
}

void Stage::retire(NodePtr node) {
    Node& leaving = *retired_.emplace_back(std::move(node));
    leaving.lapseAll();
    leaving.exitScene();
    leaving.parent_ = nullptr;
}

void Stage::noteHoles(Node& node) {
    holed_.push_back(&node);
}

void Stage::forgetHoles(Node& node) {
    std::erase(holed_, &node);
}

void Stage::tick(float seconds) {
    // By index, since callbacks add to the list.
    for (std::size_t index = 0; index < ticking_.size(); ++index) {
        Node& node = *ticking_[index];
        float scale = 1;
        for (const Node* outer = &node; outer; outer = outer->parent_) scale *= outer->timeScale_;
        if (node.inScene_ && scale > 0) node.timeline_->advance(seconds * scale);
    }
    for (Node* node : ticking_) node->ticking_ = !node->timeline_->isEmpty();
    std::erase_if(ticking_, [](const Node* node) { return !node->ticking_; });
}

void Stage::layOut() {
    // Last first: a list inside a row has its size before the list around it is stacked.
    for (std::size_t index = layingOut_.size(); index-- > 0;) {
        if (Node& node = *layingOut_[index]; node.inScene_) node.onLayout();
    }
}

bool Stage::destroyRetired() {
    const auto hasLeft = [](const Node* node) { return !node->inScene_; };
    const bool any = !retired_.empty();
    // Before anything is destroyed, while every node on the list still lives.
    for (Node* node : std::exchange(holed_, {})) {
        node->holed_ = false;
        node->compact();
    }
    // A destructor may retire further nodes.
    while (!retired_.empty()) {
        std::erase_if(ticking_, hasLeft);
        std::erase_if(layingOut_, hasLeft);
        std::exchange(retired_, {}).clear();
    }
    return any;
}

void Stage::render(Renderer& renderer, const Affine& worldToFrame) {
    if (root_) root_->render(renderer, worldToFrame, Color());
}

void Stage::backKey() {
    const Handles handlesBack = [](const Node& node) { return bool(node.onBackKey_); };
    if (Node* handler = root_ ? findKeyHandler(*root_, handlesBack) : nullptr) notify(handler->onBackKey_);
}

void Stage::confirmKey(bool space) {
    // A dialog in front that has nothing to confirm keeps the key from the one behind it.
    Node* handler = dialogInFront();
    if (handler && (!space || handler->confirmsOnSpace_)) notify(handler->onConfirmKey_);
}

Node* Stage::dialogInFront() const {
    const Handles handlesEither = [](const Node& node) { return node.onBackKey_ || node.onConfirmKey_; };
    return root_ ? findKeyHandler(*root_, handlesEither) : nullptr;
}

Node* Stage::findKeyHandler(Node& node, Handles handles) {
    if (!node.visible_) return nullptr;
    for (std::size_t index = node.children_.size(), back = node.firstUncovered(); index-- > back;) {
        if (!node.children_[index]) continue;
        Node& child = *node.children_[index];
        if (child.zOrder_ < 0 && handles(node)) break;
        if (Node* handler = findKeyHandler(child, handles)) return handler;
    }
    return handles(node) ? &node : nullptr;
}

}  // namespace engine
