/*
 * Reads the gene dungeon's stages from their table, leaving progress such as stars at its
 * defaults.
 */
#include "commander/rules/GeneDungeon.h"

#include <algorithm>

namespace game {

std::vector<GeneCopyStruct> parseGeneCopyStages(const engine::Json& table) {
    constexpr int kStageBound = 9999;
    std::vector<GeneCopyStruct> stages;
    for (const auto& [number, entry] : table["Datas"].members()) {
        // Entries whose key is not a number from 1 to 9999 are skipped.
        const auto id = engine::Json(number).asIntIn(1, kStageBound);
        if (!id) continue;
        GeneCopyStruct stage{.name = entry["Name"].asString(), .id = *id};
        for (std::size_t i = 0; i < stage.objsFall.size(); ++i) {
            // The table counts drops from 1: index 0 reads "ObjsFall_1".
            stage.objsFall[i] = entry["ObjsFall_" + std::to_string(i + 1)].asString();
        }
        stages.push_back(std::move(stage));
    }
    // Sorted as numbers, so stage 2 precedes stage 10.
    std::ranges::sort(stages, {}, &GeneCopyStruct::id);
    return stages;
}

}  // namespace game
