#pragma once

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "net/MsgDispatch.h"
#include "shell/Prelude.h"
#include "tests/support/DeviceTest.h"

namespace game {

/// The document of a JSON text; a text that does not parse fails the test.
Json json(std::string_view text);

/// For tests of models: a fresh device whose bus is listened to, and on which models find their own tables. Asking for
/// a text that the pack lacks fails the test. Each test resets its own models.
class ModelTest : public test::DeviceTest {
protected:
    ModelTest();
    ~ModelTest() override;

    /// What was posted on the bus since the last call.
    std::vector<DispatchMsgType> posted();

private:
    Owner listener_;
    std::vector<DispatchMsgType> heard_;
};

}  // namespace game
