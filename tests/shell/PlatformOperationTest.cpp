/*
 * Checks how the ratio of the frame's width to its height picks the interface's resource folder,
 * then gives the shared director its former frame size back.
 */
#include "shell/PlatformOperation.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

TEST(PlatformOperation, OnlyFramesWiderThanSeventeenTenthsUseTheBundledResources) {
    auto& director = engine::Director::get();
    const engine::Size before = director.frameSize();
    const std::string downloaded = engine::files::writablePath() + "SLGResource/";
    // At a height of 640 the limit is 1.7 * 640 = 1088, so 1088 still reads the downloaded folder
    // and 1089 is the first width past it.
    const std::pair<engine::Size, std::string> cases[] = {{{1136, 640}, "BigResource/"},
                                                          {{1089, 640}, "BigResource/"},
                                                          {{1088, 640}, downloaded},
                                                          {{960, 640}, downloaded}};
    for (const auto& [frame, folder] : cases) {
        director.setFrameSize(frame);
        EXPECT_EQ(PlatformOperation::getUIPath(), folder) << frame.width;
    }
    director.setFrameSize(before);
}

}  // namespace
}  // namespace game
