#pragma once

#include "base/maps/BaseMap.h"
#include "base/rules/BuildingType.h"

namespace game {

class BuildingSite;
class TroopCamp;
struct UnionStruct;

/// The player's base: the first thing seen after a login, with a fixed site for each building. It listens to no
/// messages; whoever changes what it shows tells it.
class PlayerMapLayer final : public BaseMap {
public:
    static PlayerMapLayer* getInstance() { return Live<PlayerMapLayer>::get(); }
    /// The map is made when it is first shown.
    static void setPlayerLayerVisible(bool visible);

    PlayerMapLayer();

    /// Shows on every site what the player's buildings and the command centre's level call for.
    void updateSites();
    void updateProgressBar();
    /// Shows over a building what it is making now, if anything.
    void addCreateTips(BuildingType type, int coordinate);
    void updateMonsterUI();
    void updateUnionLevel(const UnionStruct& alliance);

    /// Where the newbie guide points: in world coordinates.
    Rect getFirstBiologicalFactoryData() const;

private:
    Node* targetAt(Vec2 world) const override;
    void onTapped(Node& target) override;
    void openSite(BuildingSite& site);
    BuildingSite* findSite(BuildingType type, int coordinate) const;

    Live<PlayerMapLayer> live_{this};
    std::vector<BuildingSite*> sites_;
    TroopCamp* camp_;
    Node* helipad_;
};

}  // namespace game
