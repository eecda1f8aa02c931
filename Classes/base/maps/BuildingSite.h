#pragma once

#include <string_view>

#include "base/BuildingData.h"
#include "engine/scene/Sprite.h"

namespace game {

/// Where a site lies on the base map, and how it looks.
struct SitePlan {
    std::string_view name;
    BuildingType type;
    int coordinate;
    std::string_view picture;
    /// The bottom-left corner, as shares of the map.
    Vec2 position;
    int zOrder = 6;
    /// The middle of the badge, as shares of the site.
    Vec2 badge{0.5f, 1.02f};
};

/// One place of the base map. It is locked until the command centre opens it, then marked as buildable, and from the
/// start of its first construction shows its building.
class BuildingSite final : public Node {
public:
    /// `onBadge` is told of each badge that the site puts up.
    BuildingSite(const SitePlan& plan, std::function<void(Node&)> onBadge);

    BuildingType type() const { return plan_.type; }
    int coordinate() const { return plan_.coordinate; }
    /// What stands or is being built here; null for an empty site, the war centre and the alliance fortress.
    BuildingPtr building() const;
    /// Nothing opens on a locked site.
    bool isLocked() const;

    /// Brings the look, the level and the bar in line with the player's buildings.
    void refresh();
    void updateProgressBar();
    /// Shows a level on the badge; 0 shows only the name.
    void showLevel(int level);
    /// Floats a product over the badge; null takes it away.
    void showProduct(NodePtr icon);

private:
    void addAnimations();
    void addCanBuildMark();
    void addbulidExpUI();
    std::string title() const;

    SitePlan plan_;
    std::function<void(Node&)> onBadge_;
    /// The picture and its animations, which are dimmed without what hangs over them.
    Sprite* body_;
    Node* animation_ = nullptr;
    Node* idle_ = nullptr;
    Weak<Node> badge_;
};

}  // namespace game
