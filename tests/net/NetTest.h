/*
 * Base fixture that gives each test fresh global state: the pack's files, English texts, an empty
 * scene and a new hero. It ends by closing the socket's session and deleting the folder it wrote
 * to.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "base/Hero.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "net/SocketChat.h"
#include "shell/Locallanguage.h"

namespace game::test {

/// An empty scene, an empty player record and the pack's texts.
class NetTest : public testing::Test {
protected:
    NetTest() {
        files::setSearchPaths({IRONBLOOM_PACK});
        files::setWritablePath(dataFolder_);
        Locallanguage::releaseData();
        Locallanguage::choose(LanguageType::English);
        Director::get().reset();
        hero = Hero();
    }

    ~NetTest() override {
        socket.changeAccount();
        Director::get().reset();
        std::filesystem::remove_all(dataFolder_);
    }

    /// Whether a label of the scene contains `text`.
    static bool shows(const std::string& text, const Node& node = Director::get().scene()) {
        const auto* label = dynamic_cast<const Label*>(&node);
        // Every string contains the empty one, so an empty text counts as not shown.
        if (label && !text.empty() && label->text().find(text) != std::string::npos) return true;
        const auto children = node.children();
        return std::any_of(children.begin(), children.end(), [&](const Node* child) { return shows(text, *child); });
    }

    Hero& hero = Hero::getInstance();
    SocketChat& socket = SocketChat::getInstance();

private:
    // The process id keeps test programs that run side by side out of each other's folder.
    const std::string dataFolder_ = testing::TempDir() + "ironbloom-net-" + std::to_string(::getpid());
};

}  // namespace game::test
