#pragma once

#include "engine/core/Affine.h"
#include "engine/scene/Node.h"

namespace engine {

/// The engine's books on the running scene: which nodes have time passing, which lay themselves out, and which wait to
/// be destroyed. A frame thus costs what moves, not what exists. For `Node` and `Director` only.
class Stage {
public:
    static Stage& get();
    ~Stage();

    /// Null until the first is set.
    Node* root() const { return root_.get(); }
    void setRoot(NodePtr root);

    void startTicking(Node& node);
    void startLayingOut(Node& node);
    /// Takes a node that its parent has released out of the scene, and keeps it until `destroyRetired`.
    void retire(NodePtr node);
    /// A node whose children have holes, to be compacted at the end of the frame; and one destroyed before that.
    void noteHoles(Node& node);
    void forgetHoles(Node& node);

    void tick(float seconds);
    void layOut();
    /// True when there were any.
    bool destroyRetired();
    void render(Renderer& renderer, const Affine& worldToFrame);
    void backKey();
    void confirmKey(bool space);
    /// The frontmost shown node that answers the back or the confirming key, or null.
    Node* dialogInFront() const;

private:
    using Handles = bool (*)(const Node& node);
    static Node* findKeyHandler(Node& node, Handles handles);

    /// First, so that it outlives the nodes below.
    std::vector<Node*> holed_;
    // Plain pointers are safe here: a node leaves the scene first, and these lists before it is destroyed.
    std::vector<Node*> ticking_;
    std::vector<Node*> layingOut_;
    std::vector<NodePtr> retired_;
    NodePtr root_;
};

}  // namespace engine
