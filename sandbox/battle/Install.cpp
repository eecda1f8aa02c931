#include <array>
#include <string_view>

#include "sandbox/Features.h"
#include "sandbox/battle/StoryProgress.h"

namespace sandbox {
namespace {

/// The stars of each level that the veteran has won: a perfect chapter, a finished one and a begun one.
constexpr std::array<std::string_view, 3> kVeteranStars{"3333333333333333", "3332332323122321", "332321"};

void startVeteran(StoryProgress& progress) {
    int chapter = 0;
    for (const std::string_view levels : kVeteranStars) {
        ++chapter;
        int level = 0;
        for (const char stars : levels) progress.recordVictory(chapter, ++level, stars - '0');
    }
}

}  // namespace

void installBattle(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) startVeteran(player.state<StoryProgress>());
    });
    registry.onPersonalData(
        [](Player& player, Json& data) { data.set("progress", player.state<StoryProgress>().summaryJson()); });
}

}  // namespace sandbox
