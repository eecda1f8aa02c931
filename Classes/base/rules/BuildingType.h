#pragma once

#include <string_view>

namespace game {

/// The kinds of building. The last two are only sites on the base map and have no building object.
enum class BuildingType {
    None = 0,
    CommandCenter = 1,
    IronFactory = 2,
    OilFactory = 3,
    CrystalFactory = 4,
    Warehouse = 5,
    Laboratory = 6,
    ModulationStation = 7,
    BiologicalFactory = 8,
    BioengineeredPlant = 9,
    VirusFactory = 10,
    SourceOfInfection = 11,
    WarCenter = 12,
    AllianceFortress = 13,
};

/// Whether the kind has building objects, levels and config rows.
constexpr bool isBuildable(BuildingType type) {
    return type >= BuildingType::CommandCenter && type <= BuildingType::SourceOfInfection;
}
constexpr bool isNormalResBuild(BuildingType type) {
    return type >= BuildingType::IronFactory && type <= BuildingType::CrystalFactory;
}
constexpr bool isSpecialResBuild(BuildingType type) {
    return type == BuildingType::VirusFactory;
}
/// The other kinds stand on the base map.
constexpr bool standsOnResourceField(BuildingType type) {
    return isNormalResBuild(type) || isSpecialResBuild(type);
}

/// A building's identity in requests and countdowns. Wraps, never overflows, on nonsense.
constexpr int buildingAutoID(BuildingType type, int coordinate) {
    return static_cast<int>(static_cast<unsigned>(type) * 100 + static_cast<unsigned>(coordinate));
}

/// Text keys; empty for a kind that is not buildable.
std::string_view buildingNameKey(BuildingType type);
std::string_view buildingDescriptionKey(BuildingType type);

/// One building as the server describes it.
struct BuildingValue {
    int autoID = 0;
    BuildingType buildingType = BuildingType::None;
    int level = 0;
    int coordinate = 0;  ///< Which of the places of its kind it stands on.
    int updateTime = 0;  ///< Seconds left on a running upgrade.
};

}  // namespace game
