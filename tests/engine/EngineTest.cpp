/*
 * Sets up and takes down what the engine tests share, and turns a player's gestures into director
 * calls. The constructor points the process-wide file paths at a folder of the test's own and the
 * destructor puts them back, so one test leaves no paths behind for the next. Time passes when
 * play or drag runs frames of a fixed length, not by the clock, so timers and scrolling come out
 * the same on a slow machine.
 */
#include "tests/engine/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Pictures.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"

namespace engine {
namespace {

Scene& freshScene() {
    Director::get().reset();
    pictures::forgetAll();
    return Director::get().scene();
}

std::string makeTemporaryFolder() {
    std::string path = testing::TempDir() + "ironbloom-engine-XXXXXX";
    EXPECT_NE(mkdtemp(path.data()), nullptr);
    return path + '/';
}

}  // namespace

// The former paths are read in the initializer list, before the body replaces them.
EngineTest::EngineTest()
    : scene(freshScene()),
      folder(makeTemporaryFolder()),
      formerSearchPaths_(files::searchPaths()),
      formerWritablePath_(files::writablePath()) {
    files::setSearchPaths({folder});
    files::setWritablePath(folder);
    setMissingObserver([this](std::string_view, std::string_view name) { missing.emplace_back(name); });
}

EngineTest::~EngineTest() {
    // Done first, while events and missing still exist for the callbacks that write to them.
    freshScene();
    setMissingObserver({});
    files::setSearchPaths(formerSearchPaths_);
    files::setWritablePath(formerWritablePath_);
    std::filesystem::remove_all(folder);
}

std::function<void()> EngineTest::note(std::string event) {
    return [this, event = std::move(event)] { events.push_back(event); };
}

void EngineTest::writeFile(const std::string& name, std::string_view bytes) const {
    ASSERT_TRUE(files::write(folder + name, bytes));
}

void EngineTest::writePicture(const std::string& name, Size size, std::vector<Color> stripes) const {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
    for (int index = 0; index < image.width * image.height; ++index) {
        // Scales the column to a stripe: in a row 40 wide with two stripes, column 19 gives 19 * 2
        // / 40 = 0 and column 20 gives 1.
        const Color color = stripes[index % image.width * stripes.size() / image.width];
        image.bytes.insert(image.bytes.end(), {color.r, color.g, color.b, color.a});
    }
    ASSERT_TRUE(image.savePng(folder + name));
}

void EngineTest::writeSheet(const std::string& name, const std::string& texture, const Json& frames) const {
    writeFile(name, plist::toXml({{"texture", texture}, {"frames", frames}}));
}

void EngineTest::play(float seconds) {
    // Rounded, so that one second is 60 frames in spite of the inexact step; play(0) runs none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) director.update(kFrame);
}

void EngineTest::tap(Vec2 point) {
    director.touchBegan(0, point);
    director.touchEnded(0, point);
}

void EngineTest::drag(Vec2 from, Vec2 to, bool flings) {
    constexpr int kMoves = 10;
    director.touchBegan(0, from);
    for (int move = 1; move <= kMoves; ++move) {
        director.touchMoved(0, from + (to - from) * move / kMoves);
        director.update(kFrame);
    }
    if (!flings) play(0.3f);
    director.touchEnded(0, to);
}

}  // namespace engine
