#include "tests/support/ModelTest.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "shell/GameConfigData.h"
#include "shell/Locallanguage.h"
#include "tests/support/Messages.h"

namespace game {
namespace {

namespace fs = std::filesystem;

void collectTexts(const Node& node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text());
    for (const Node* child : node.children()) collectTexts(*child, texts);
}

}  // namespace

Json json(std::string_view text) {
    const auto document = Json::parse(text);
    EXPECT_TRUE(document) << text;
    return document.value_or(Json());
}

ModelTest::ModelTest() {
    static int count = 0;
    folder_ = fs::temp_directory_path() / fmt::format("ironbloom-model-{}-{}", getpid(), ++count);
    const fs::path pack = fs::absolute(IRONBLOOM_PACK);
    files::setWritablePath(folder_);
    fs::create_directory_symlink(pack, fs::path(folder_) / "BigResource");
    files::setSearchPaths({pack, folder_});

    Locallanguage::choose(LanguageType::English);
    GameConfigData::getInstance().loadAllConfigDataFromFiles();
    Director::get().replaceScene(std::make_unique<Scene>());
    setMissingObserver([](std::string_view kind, std::string_view name) { EXPECT_NE(kind, "text") << name; });

    test::drainMessages();
    MsgDispatch::getInstance().listen(listener_, [this](DispatchMsgType message) { heard_.push_back(message); });
}

ModelTest::~ModelTest() {
    setMissingObserver({});
    Director::get().replaceScene(std::make_unique<Scene>());
    Locallanguage::releaseData();
    fs::remove_all(folder_);
}

std::vector<DispatchMsgType> ModelTest::posted() {
    test::drainMessages();
    return std::exchange(heard_, {});
}

std::vector<std::string> ModelTest::shownTexts() {
    std::vector<std::string> texts;
    collectTexts(Director::get().scene(), texts);
    return texts;
}

}  // namespace game
