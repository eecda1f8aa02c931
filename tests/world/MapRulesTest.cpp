#include <gtest/gtest.h>

#include "world/rules/MapRules.h"

namespace game {
namespace {

using engine::Vec2;

TEST(MapRules, TheArmyComesFromTheSideThatFacesItsBase) {
    const Vec2 target{100, 100};
    const std::pair<Vec2, Vec2> cases[] = {
        // From the target to the base, and the neighbour that counts. Straight sectors end 20 degrees off the axis.
        {{100, 0}, {1, 0}},  {{100, 36}, {1, 0}},   {{100, 37}, {1, 1}},  {{37, 100}, {1, 1}},
        {{36, 100}, {0, 1}}, {{-10, 10}, {-1, 1}},  {{-1, 0}, {-1, 0}},   {{-5, -6}, {-1, -1}},
        {{0, -99}, {0, -1}}, {{100, -37}, {1, -1}}, {{100, -36}, {1, 0}},
    };
    for (const auto& [way, step] : cases) {
        EXPECT_EQ(stepTowards(getAttackDirection(target + way, target)), step) << way.x << "," << way.y;
    }
}

TEST(MapRules, ViewsStopAtTheEdgesOfTheMap) {
    const engine::Size view{1136, 640};
    EXPECT_EQ(searchViewOrigin({1, 1}, view), Vec2(0, 0));
    EXPECT_EQ(searchViewOrigin({600, 600}, view), Vec2(90100 - 1136, 90200 - 640));
    EXPECT_EQ(openingViewOrigin({1, 600}, view), Vec2(0, 90100 - 640));
    EXPECT_EQ(searchViewOrigin({300, 300}, view), openingViewOrigin({300, 300}, view));
}

TEST(MapRules, TheViewCentreIsTheTileThatTheViewWasMovedTo) {
    const engine::Size sizes[] = {{1136, 640}, {960, 640}, {1300, 700}};
    const Vec2 tiles[] = {{300, 300}, {10, 10}, {590, 590}, {17, 433}};
    for (const engine::Size size : sizes) {
        for (const Vec2 tile : tiles) {
            const engine::Rect searched{searchViewOrigin(tile, size), size};
            EXPECT_EQ(viewCentreTile(searched), tile) << size.width << ": " << tile.x << "," << tile.y;
            const engine::Rect opened{openingViewOrigin(tile, size), size};
            EXPECT_EQ(viewCentreTile(opened), tile) << size.width << ": " << tile.x << "," << tile.y;
        }
    }
    // Against the edges the view stops short, and its middle lies on a tile nearer the centre of the map.
    EXPECT_EQ(viewCentreTile({searchViewOrigin({1, 1}, {1136, 640}), {1136, 640}}), Vec2(4, 2));
}

}  // namespace
}  // namespace game
