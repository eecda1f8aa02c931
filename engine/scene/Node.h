#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/input/Touch.h"
#include "engine/render/Look.h"
#include "engine/scene/Placement.h"

namespace engine {

class Renderer;
class Timeline;
struct Affine;

/// A box in the scene graph that owns its children. Main thread only.
///
/// A node's `anchor` (a share of its size) lies at its `position` in the parent, whose coordinates start at the
/// parent's bottom-left corner. Children are drawn by z-order, ties in the order of adding, negatives behind the
/// parent. Opacity and colour cascade. Actions, timers and listeners work while the node is in the running scene.
///
/// Removal takes effect at once (the node and everything in it lapses, see `Owner`), but destruction waits for the end
/// of the frame: a handler may remove its own node and go on using it.
class Node : public Owner {
public:
    Node();
    explicit Node(Size size);
    virtual ~Node();

    // The tree

    template <class T>
    T& add(std::unique_ptr<T> child, const Placement& placement = {}) {
        T& added = *child;
        adopt(std::move(child), placement);
        return added;
    }
    /// Harmless on a node without a parent.
    void remove();
    void removeChildren();
    /// Removes the direct children of that name, if any.
    void removeChild(std::string_view name);

    Node* parent() const { return parent_; }
    /// A snapshot in drawing order, so the loop over it may add and remove.
    std::vector<Node*> children() const;
    /// The first direct child of that name or tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    /// The nearest ancestor that is a `T`, or null.
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    bool isInside(const Node& ancestor) const;
    bool isInScene() const { return inScene_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int order);

    // Geometry

    /// Applies a placement again, against the present parent.
    void place(const Placement& placement);
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position);
    /// (0, 0) for plain nodes and views, the centre for pictures, labels and buttons.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// Before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size);
    Vec2 scale() const { return scale_; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    /// Scales the node, keeping its proportions, down until it fits `limit`; never up.
    void shrinkToFit(Size limit);
    /// Degrees, clockwise, about the anchor.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    /// Turns the node over, left to right, about its anchor.
    bool isMirrored() const { return mirrored_; }
    void setMirrored(bool mirrored);

    /// The upright box around the node in its parent's coordinates, and in the world's.
    Rect box() const;
    Rect worldBox() const;
    /// The map from the node's space to its parent's.
    Affine toParent() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Whether a world point lies in the node and in every ancestor that clips.
    bool hits(Vec2 world) const;
    /// Whether a world point lies outside an ancestor that clips.
    bool isClippedAt(Vec2 world) const;

    // Appearance

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// In the running scene, visible like all its ancestors, and not covered (see `setCoversSiblings`).
    bool isShown() const;
    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Multiplies the colours of the node and its children.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    /// Not inherited by children.
    Look look() const { return look_; }
    void setLook(Look look) { look_ = look; }
    /// Cuts the children off at the node's box.
    bool clipsChildren() const { return clips_; }
    void setClipsChildren(bool clips) { clips_ = clips; }
    /// Promises that the node, while visible, hides the whole view: the siblings behind it are not drawn.
    bool coversSiblings() const { return covers_; }
    void setCoversSiblings(bool covers) { covers_ = covers; }

    // Time

    static constexpr int kNoTag = -1;

    void run(Action action, int tag = kNoTag);
    void stopActions();
    void stopAction(int tag);
    bool isRunning(int tag) const;
    bool hasActions() const;
    /// Speeds up, slows down or (0) freezes the actions and timers of the node and everything in it.
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Timers. `stopActions` leaves them alone; a tagged one replaces the timer that has its tag.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);
    void every(float seconds, std::function<void()> callback, int tag = kNoTag);
    void everyFrame(std::function<void(float seconds)> callback, int tag = kNoTag);
    void stopTimer(int tag);

    // Input

    /// Sets the node's one listener; an empty one removes it.
    void setTouchListener(TouchListener listener);
    /// Makes the node modal: while it is shown, no touch anywhere reaches what is behind it.
    void swallowTouches(bool modal = true) { modal_ = modal; }
    bool isModal() const { return modal_; }
    /// Calls back when a touch begins and ends on the shown node without straying more than a few points.
    void onTap(std::function<void()> callback, Claim claim = Claim::Share);
    /// The back key goes to the frontmost shown node that has a handler.
    void onBackKey(std::function<void()> callback);
    /// The confirming key (Return) goes to the frontmost shown node that handles either key, if it handles this one.
    /// Where the node moves a story on, the space bar confirms too.
    void onConfirmKey(std::function<void()> callback, bool alsoSpace = false);

protected:
    /// The node has got its parent, and is about to be placed.
    virtual void onAttached() {}
    /// The node has become, or is ceasing to be, part of the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onResized() {}
    /// Once asked for by `enableLayout`, runs at the end of each frame and before each touch and drawing.
    virtual void onLayout() {}
    void enableLayout();
    /// Draws the node's own picture, in the node's coordinates. It must not change the tree.
    virtual void draw(Renderer&) {}

private:
    friend class Stage;
    friend class TouchDispatcher;

    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;

    void insertInOrder(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(const Node& child);
    /// Closes the holes that removed children left, keeping the order.
    void compact();
    void enterScene();
    void lapseAll();
    void exitScene();
    Affine worldTransform() const;
    /// The index of the first child that no sibling covers.
    std::size_t firstUncovered() const;
    void render(Renderer& renderer, const Affine& parentToFrame, Color inherited);
    Timeline& timeline();

    Node* parent_ = nullptr;
    /// In drawing order. A removed child leaves a null in its place, so that removal takes constant time; the holes are
    /// closed at the end of the frame, or before a child is inserted anywhere but at the end.
    std::vector<std::unique_ptr<Node>> children_;
    std::size_t holes_ = 0;
    /// This node's index in its parent's `children_`.
    std::size_t slot_ = 0;
    std::unique_ptr<Timeline> timeline_;
    /// Shared with the touches that it has claimed.
    std::shared_ptr<const TouchListener> listener_;
    std::function<void()> onBackKey_;
    std::function<void()> onConfirmKey_;
    /// Orders siblings of one z-order.
    std::uint64_t arrival_ = 0;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float timeScale_ = 1;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    Color tint_;
    std::uint8_t opacity_ = 255;
    Look look_ = Look::Plain;
    bool visible_ = true;
    bool mirrored_ = false;
    bool clips_ = false;
    bool covers_ = false;
    bool modal_ = false;
    bool confirmsOnSpace_ = false;
    bool laysOut_ = false;
    bool inScene_ = false;
    /// On the stage's list of nodes whose timelines run.
    bool ticking_ = false;
    /// On the stage's list of nodes whose children have holes.
    bool holed_ = false;
};

using NodePtr = std::unique_ptr<Node>;

}  // namespace engine
