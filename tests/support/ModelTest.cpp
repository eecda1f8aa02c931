/*
 * Adds to the fresh device a link to the pack, a check for missing texts and a listener on the
 * bus. What the listener hears gathers until `posted()` hands it over.
 */
#include "tests/support/ModelTest.h"

#include "engine/core/Log.h"
#include "tests/support/Messages.h"

namespace game {

Json json(std::string_view text) {
    const auto document = Json::parse(text);
    EXPECT_TRUE(document) << text;
    // The failure does not stop the test, which goes on with an empty document.
    return document.value_or(Json());
}

ModelTest::ModelTest() {
    std::filesystem::create_directory_symlink(std::filesystem::absolute(IRONBLOOM_PACK),
                                              files::writablePath() + "BigResource");
    files::prependSearchPath(files::writablePath());
    setMissingObserver([](std::string_view kind, std::string_view name) { EXPECT_NE(kind, "text") << name; });

    // Messages left over from earlier work are delivered before the listener is added, so it never
    // hears them.
    test::drainMessages();
    MsgDispatch::getInstance().listen(listener_, [this](DispatchMsgType message) { heard_.push_back(message); });
}

ModelTest::~ModelTest() {
    setMissingObserver({});
}

std::vector<DispatchMsgType> ModelTest::posted() {
    // Posted messages wait on the bus; delivering them is what fills `heard_`.
    test::drainMessages();
    return std::exchange(heard_, {});
}

}  // namespace game
