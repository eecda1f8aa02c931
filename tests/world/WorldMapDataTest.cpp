/*
 * Checks the terrain grid, the store of known buildings and the move of bookmarks to a file for
 * each player. The building tests share one WorldMapData instance and hang the nodes under a
 * ground node of their own. The bookmark test works in a temporary folder and puts the global path
 * and hero id back at the end.
 */
#include "world/WorldMapData.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/Hero.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

using enum TerrainType;
using testing::ElementsAre;

TEST(TerrainGrid, ReadsColumnByColumnAndSurvivesABadFile) {
    std::string digits(std::size_t{600} * 600, '1');
    // Tiles count from 1 and y runs fastest, so index 1 is {1, 2} and index 600 is {2, 1}. The
    // unknown character at the end reads as Plain, as do the digits missing from a short file, but
    // a tile off the map gives None.
    digits[1] = '3';
    digits[600] = '5';
    digits.back() = 'x';
    const TerrainGrid grid(digits);
    EXPECT_EQ(grid.at({1, 2}), Hills);
    EXPECT_EQ(grid.at({2, 1}), Desert);
    EXPECT_EQ(grid.at({600, 600}), Plain);
    EXPECT_EQ(grid.at({601, 600}), None);
    EXPECT_EQ(TerrainGrid("111").at({600, 600}), Plain);
}

TEST(TerrainGrid, TheSampleFileHoldsEveryKindOfOpenGround) {
    const std::string digits = files::read(std::filesystem::absolute(IRONBLOOM_PACK "/mapData.ini").string()).value();
    EXPECT_TRUE(TerrainGrid(digits).isLoaded());
    // The set holds each character once and in order, so a line break or any sixth character in
    // the file would fail the match.
    EXPECT_THAT(std::set(digits.begin(), digits.end()), ElementsAre('1', '2', '3', '4', '5'));
}

class WorldMap : public testing::Test {
protected:
    // Runs before ground is destroyed, so the shared map drops its buildings while their nodes
    // still exist.
    void TearDown() override { map.clearAllData(); }

    bool build(Vec2 tile, TerrainType terrain = City) {
        return map.pushBackBuilding(
            {.position = tile, .node = ground.add(std::make_unique<Node>()), .terrain = terrain});
    }

    WorldMapData& map = WorldMapData::getIntence();
    Node ground;
};

TEST_F(WorldMap, BuildingsHideTheGround) {
    EXPECT_FALSE(map.getSquareArray({1, 1}));
    build({1, 1}, Forest);
    build({2, 1});
    // The tile is taken, so the call is refused and the City built first stays, as the checks
    // below confirm.
    EXPECT_FALSE(build({2, 1}, Swamp));

    const auto ofGround = [&](int x, int y) { return map.terrain().at({x, y}); };
    // The outer list runs over x from 0 to 2 and the inner one over y. Column 0 and row 0 lie off
    // the map and give None.
    EXPECT_THAT(map.getSquareArray({1, 1}).value(),
                ElementsAre(ElementsAre(None, None, None), ElementsAre(None, Forest, ofGround(1, 2)),
                            ElementsAre(None, City, ofGround(2, 2))));
    EXPECT_EQ(map.getBuildingData(tileTag({2, 1})).terrain, City);
    EXPECT_EQ(map.getBuildingByPoint({1, 2}).terrain, None);
    // The point falls on the built tile {2, 1} and so yields no tile, while its mirror image {229,
    // 230} lies on open ground.
    EXPECT_EQ(map.translatePointToMap({230, 229}), kNoTile);
    EXPECT_EQ(map.translatePointToMap({229, 230}), Vec2(1, 2));
    EXPECT_EQ(map.translatePointToMap(tileCenter({600, 600})), Vec2(600, 600));
}

TEST_F(WorldMap, AnAreaReplyDropsItsAreaAndThenTheOldest) {
    for (int x = 1; x <= 129; ++x) build({x, 1});
    for (const Vec2 tile : {Vec2(290, 310), Vec2(310, 290), Vec2(311, 300)}) build(tile);
    // This node goes before its building does, and dropping the building later must cope with
    // that.
    map.getBuildingByPoint({1, 1}).node->remove();

    map.removeSomeData({300, 300});
    // From 132 buildings the two at a distance of 10 go with the area, while the one at 311 lies
    // outside it. Then the 30 oldest go, x = 1 to 30, to get down to 100.
    EXPECT_EQ(map.buildings().size(), 100u);
    EXPECT_EQ(ground.children().size(), 100u);
    EXPECT_EQ(map.buildings().front().position, Vec2(31, 1));
    EXPECT_EQ(map.buildings().back().position, Vec2(311, 300));
}

TEST(Bookmarks, AnOlderReleasesGoToEachPlayerWhoHasNone) {
    const std::string before = files::writablePath();
    std::string folder = testing::TempDir() + "bookmarksXXXXXX";
    // mkdtemp writes the final name into folder itself, which the calls below rely on.
    files::setWritablePath(mkdtemp(folder.data()));
    const auto migrated = [](const char* heroId) {
        Hero::getInstance().setHeroID(heroId);
        WorldMapData::copyCollectionData();
        // The file must lie directly in the writable folder, even for an id such as "../9" that
        // contains a slash.
        EXPECT_EQ(WorldMapData::collectionPath().rfind('/') + 1, files::writablePath().size());
        return files::read(WorldMapData::collectionPath());
    };

    EXPECT_EQ(migrated("7"), std::nullopt);
    files::write(folder + "/collection.json", "old");
    files::write(folder + "/8collection.json", "own");
    EXPECT_EQ(migrated("7"), "old");
    EXPECT_EQ(migrated("8"), "own");
    EXPECT_EQ(migrated("../9"), "old");

    Hero::getInstance().setHeroID("");
    std::filesystem::remove_all(folder);
    files::setWritablePath(before);
}

}  // namespace
}  // namespace game
