/*
 * Drives the world map screen over a test connection, with the test playing the server. SetUp
 * opens the map on the player's base and reads the first area request but leaves it unanswered, so
 * each test starts with one request in flight. Replies fill WorldMapData, from which the layer
 * makes nodes for the buildings near the view, and a view that comes to rest asks for the next
 * area. The tests count sent messages and look up nodes by their tile names.
 */
#include "engine/scene/Pictures.h"
#include "engine/widgets/ScrollView.h"
#include "tests/net/ConnectedTest.h"
#include "world/Screens.h"
#include "world/WorldMapData.h"
#include "world/map/WorldDetailedLayer.h"
#include "world/map/WorldLayer.h"

namespace game::test {
namespace {

class WorldMapScreen : public ConnectedTest {
protected:
    static constexpr std::string_view kHome = R"({"backCode": -1, "hero": [[300, 300, 2, "Me", 5, 1, 10, false]]})";

    void SetUp() override {
        for (const char* sheet : {"land.plist", "world.plist"}) pictures::loadSheet(sheet);
        logIn();
        hero.setPositionInWorld({300, 300});
        showWorldMap(true);
        // Reading the request here keeps it from being taken for a later one, and proves that the
        // view opened on the base.
        ASSERT_EQ(peer.read(), areaRequest(300, 300));
    }

    static std::string areaRequest(int x, int y) {
        return requestWire("worldMapRegion", Json{{"xPos", x}, {"yPos", y}}.dump());
    }
    static engine::ScrollView& view() { return *WorldLayer::getInstance()->child<engine::ScrollView>("land"); }

    /// The view comes to rest some tiles further east.
    static void scrollEast(int tiles) {
        // A tile is 150 units wide. The offset shrinks because the content moves left when the
        // view goes east.
        view().setOffset(view().offset() - Vec2(tiles * 150, 0));
        view().onRest();
    }
};

TEST_F(WorldMapScreen, OnlyTheLastRestWaitsBehindARequestInFlight) {
    const auto sent = socket.traffic().sent;
    // Three rests of 10 tiles each end at x = 330. The stops at 310 and 320 are never asked for,
    // because each rest replaces the one that waits.
    for (int scrolls = 0; scrolls < 3; ++scrolls) scrollEast(10);
    frame();
    EXPECT_EQ(socket.traffic().sent, sent);

    deliver("worldMapRegion", kHome);
    frame();
    EXPECT_EQ(peer.read(), areaRequest(330, 300));
    deliver("worldMapRegion", kSuccess);
    frame();
    EXPECT_EQ(socket.traffic().sent, sent + 1);
    // The second reply is about another area, and the view has left the first.
    EXPECT_TRUE(WorldMapData::getIntence().hasBuilding({300, 300}));
    EXPECT_FALSE(view().content().child("tile_300_300"));
}

TEST_F(WorldMapScreen, OnlyBuildingsNearTheViewHaveNodes) {
    deliver("worldMapRegion", R"({"backCode": -1, "hero": [[300, 300, 2, "Near", 5, 1, 10, false, 1, "DE"],
        [340, 300, 2, "Far", 5, 1, 10, false, 1, "DE"]], "resource": [[302, 301, 1, 2, 7]]})");
    const auto drawn = [] { return view().content().children().size(); };
    // The content may hold other children too, so the test compares counts instead of expecting a
    // fixed number.
    const std::size_t near = drawn();
    EXPECT_TRUE(view().content().child("tile_300_300"));
    EXPECT_TRUE(view().content().child("tile_302_301"));
    EXPECT_FALSE(view().content().child("tile_340_300"));

    scrollEast(40);
    EXPECT_TRUE(view().content().child("tile_340_300"));
    EXPECT_FALSE(view().content().child("tile_300_300"));
    // The base and the resource left and one base came, hence one node fewer.
    EXPECT_EQ(drawn(), near - 1);

    // A node made again shows what the building holds, and a tap finds it.
    scrollEast(-40);
    const Node& base = *view().content().child("tile_300_300");
    EXPECT_TRUE(base.child("sprite")->child("explain"));
    EXPECT_EQ(WorldMapData::getIntence().getBuildingData(base.tag()).name, "Near");
}

TEST_F(WorldMapScreen, ABaseThatArrivesLateIsDrawnAndTappable) {
    // Far bases fill the first frames' slices, and the one in view comes last. Their names make the reply long enough
    // to be let go of off the frame, once the map has read it.
    Json rows = Json::array();
    // Two full slices of far bases plus the late one need three slices. The first is handled on
    // delivery, the other two in the next two frames, which is why the loop below ends at 2.
    for (int x = 1; x <= static_cast<int>(2 * WorldLayer::kRowsPerFrame); ++x)
        rows.push(Json::array({x, 1, 2, std::string(200, 'f'), 5, 1, 10, false, 1, "DE", 0}));
    rows.push(Json::array({301, 301, 2, "Late", 5, 1, 10, false, 1, "DE", 0}));
    const auto sent = socket.traffic().sent;
    deliver("worldMapRegion", Json{{"backCode", -1}, {"hero", rows}}.dump());
    EXPECT_TRUE(WorldMapData::getIntence().hasBuilding({1, 1}));
    EXPECT_FALSE(WorldMapData::getIntence().hasBuilding({301, 301}));

    // The next area waits for the last row.
    view().onRest();
    int frames = 0;
    // The limit of 10 frames turns a base that never appears into a failed check instead of an
    // endless loop.
    while (!view().content().child("tile_301_301") && frames < 10) {
        EXPECT_EQ(socket.traffic().sent, sent);
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2);

    const Node& late = *view().content().child("tile_301_301");
    // The node's position counts in its parent's space, while touches come in world space.
    const Vec2 point = late.parent()->toWorld(late.position());
    Director::get().touchBegan(0, point);
    Director::get().touchEnded(0, point);
    ASSERT_TRUE(WorldDetailedLayer::getInstance());
    EXPECT_EQ(WorldMapData::getIntence().getBuildingData(late.tag()).name, "Late");
    // With the last row read, the rest that waited since onRest() may now send its request.
    frame();
    EXPECT_EQ(socket.traffic().sent, sent + 1);
}

TEST_F(WorldMapScreen, TheOwnBaseFlashesOnceAfterLocating) {
    // Delivers the base again, looks at its tint after 0.3 seconds and once more after 0.8, and
    // returns whether it was tinted at the first look. By the second look the picture must have
    // its plain colour back, flash or not.
    const auto flashes = [this] {
        deliver("worldMapRegion", kHome);
        const Node& picture = *view().content().child("tile_300_300")->child("sprite");
        for (int tenths = 0; tenths < 3; ++tenths) frame(0.1f);
        const bool darkened = picture.tint() != Color();
        for (int tenths = 0; tenths < 5; ++tenths) frame(0.1f);
        EXPECT_EQ(picture.tint(), Color());
        return darkened;
    };
    EXPECT_FALSE(flashes());
    // Locating only arms the flash; the next area reply plays it and uses it up, so the third call
    // sees none.
    WorldLayer::getInstance()->locationItemCallback();
    EXPECT_TRUE(flashes());
    EXPECT_FALSE(flashes());
}

}  // namespace
}  // namespace game::test
