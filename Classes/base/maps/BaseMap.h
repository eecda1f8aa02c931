#pragma once

#include <vector>

#include "shell/kit/Layer.h"

namespace engine {
class ScrollView;
}

namespace game {

class BuildingData;

/// What the base and the resource field share: a large picture that is dragged and pinched once the newbie guide is
/// over, with things on it that can be tapped. It lies on the visible area, and needs no blocking: what is in front of
/// it swallows its own touches.
class BaseMap : public Layer {
protected:
    /// `hintKey` is the text of the banner that greets the player each time the map comes back.
    BaseMap(std::string_view picture, float maxZoom, std::string_view hintKey);

    /// The picture, on which everything stands.
    Node& ground() const { return *ground_; }
    ScrollView& view() const { return *view_; }

    void setShown(bool shown);
    /// Shows the banner in a moment, if the map is still visible then.
    void addTips();
    /// Hides a level badge whenever the map is dragged, for as long as the badge lives. Like every plate, it is also
    /// hidden while the HUD lies over its text.
    void registerBadge(Node& badge);
    /// Hides a plate while the HUD lies over its text, so that none peeks out from under a column.
    void registerPlate(Node& plate);

    /// What a touch at that point would press, or null.
    virtual Node* targetAt(Vec2 world) const = 0;
    /// A touch has ended on the target that it began on, without a jerk on the way.
    virtual void onTapped(Node& target) = 0;
    /// Greys a node for a moment, then calls back.
    static void flash(Node& node, std::function<void()> then = {});

    static constexpr Color kPressedTint{166, 166, 166};

private:
    Claim onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void showBadges(bool shown);
    void uncoverPlates();
    void updateScrolling();

    std::string_view hintKey_;
    ScrollView* view_;
    Node* ground_;
    std::vector<Weak<Node>> badges_;
    std::vector<Weak<Node>> plates_;
    bool badgesShown_ = true;
    Weak<Node> pressed_;
};

/// Gives a node on a map the bar of its building's running upgrade, keeps it up to date or takes it away.
void showUpgradeProgress(Node& node, const BuildingData* building, const Placement& placement);

}  // namespace game
