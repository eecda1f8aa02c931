/*
 * Looks up the text keys of a building's name and description in one table, indexed by the kind.
 */
#include "base/rules/BuildingType.h"

#include <array>

namespace game {
namespace {

struct BuildingTexts {
    std::string_view name;
    std::string_view description;
};

BuildingTexts textsOf(BuildingType type) {
    static constexpr std::array<BuildingTexts, 11> kTexts{{
        {"J_zhzx", "J_zhzxms"},
        {"J_tkgc", "J_tkgcms"},
        {"J_sygc", "J_sygcms"},
        {"J_sjgc", "J_sjgcms"},
        {"J_ck", "J_ckms"},
        {"J_sys", "J_sysms"},
        {"J_zxtzs", "J_zxtzsms"},
        {"J_swscc", "J_swsccms"},
        {"J_swgzc", "J_swgzcms"},
        {"J_bdgc", "J_bdgcms"},
        {"L_gry", "J_gryms"},
    }};
    // The kinds count from 1 and the table from 0: `IronFactory`, 2, takes entry 1. The rows must
    // follow the enum, and the check keeps `None` and the unbuildable kinds from indexing outside
    // them.
    return isBuildable(type) ? kTexts[static_cast<int>(type) - 1] : BuildingTexts{};
}

}  // namespace

std::string_view buildingNameKey(BuildingType type) {
    return textsOf(type).name;
}

std::string_view buildingDescriptionKey(BuildingType type) {
    return textsOf(type).description;
}

}  // namespace game
