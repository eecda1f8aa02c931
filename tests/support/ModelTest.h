#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "net/MsgDispatch.h"
#include "shell/Prelude.h"

namespace game {

/// The document of a JSON text; a text that does not parse fails the test.
Json json(std::string_view text);

/// For tests of models: the sample pack in English with its general tables loaded, an empty folder for local files, an
/// empty scene and a quiet bus. Asking for a text that the pack lacks fails the test. Each test resets its own models.
class ModelTest : public testing::Test {
protected:
    ModelTest();
    ~ModelTest() override;

    /// What was posted on the bus since the last call.
    std::vector<DispatchMsgType> posted();
    /// Every text on the scene: toasts and alerts.
    static std::vector<std::string> shownTexts();

private:
    std::string folder_;
    Owner listener_;
    std::vector<DispatchMsgType> heard_;
};

}  // namespace game
