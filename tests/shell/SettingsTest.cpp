/*
 * Exercises the player's settings through the state they share: the stored defaults, the language
 * singleton and the music singleton. A language test first writes "LocaType", then releases the
 * loaded language data, and the next look-up has to choose a language and load its texts afresh.
 * The same steps drive a layout check, which builds the settings screen once per language and
 * measures its captions. The switches and the music are tested through what is stored and which
 * track is current.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/UserDefaults.h"
#include "shell/MusicManagement.h"
#include "shell/Switches.h"
#include "shell/kit/Choices.h"
#include "shell/settings/GameSettingLayer.h"
#include "tests/support/DeviceTest.h"

namespace game {
namespace {

using Settings = test::DeviceTest;

TEST_F(Settings, AStoredLanguageWinsOverTheSystems) {
    // A stored 0 leaves the choice to the device, where the country can outweigh the language:
    // "de" with "TW" gives Traditional Chinese. A stored 5 beats a Chinese device. A stored 3
    // names none of the languages on offer and ends in English, even on a German device.
    const struct {
        const char* language;
        const char* country;
        int stored;
        LanguageType chosen;
        const char* cancel;
        const char* region;
    } cases[] = {
        {"zh", "CN", 0, LanguageType::SimplifiedChinese, "取消", "TW"},
        {"de", "TW", 0, LanguageType::TraditionalChinese, "取消", "TW"},
        {"ru", "RU", 0, LanguageType::Russian, "Отмена", "US"},
        {"fr", "FR", 0, LanguageType::English, "Cancel", "US"},
        {"zh", "CN", 5, LanguageType::German, "Abbrechen", "US"},
        {"de", "DE", 3, LanguageType::English, "Cancel", "US"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}-{}, stored {}", each.language, each.country, each.stored));
        device->systemLanguage = each.language;
        device->systemCountry = each.country;
        userDefaults::set("LocaType", each.stored);
        // Without this the singleton would go on answering in the language of the case before.
        Locallanguage::releaseData();

        EXPECT_EQ(tr("L_qx"), each.cancel);
        EXPECT_EQ(Locallanguage::share().localizedType, each.chosen);
        EXPECT_EQ(Locallanguage::share().getYLocalizedString(), each.region);
        // The choice is written back, so a stored 0 or 3 has been replaced by the language really
        // used.
        EXPECT_EQ(userDefaults::get("LocaType"), Json(each.chosen));
    }
}

TEST_F(Settings, UnknownKeysAndCountriesHaveFallbacks) {
    EXPECT_EQ(tr("no such key"), "");
    EXPECT_EQ(CountryInfo::getCountryPic("US"), "country_11.png");
    EXPECT_EQ(CountryInfo::getCountryPic("ID"), "country_24.png");
    // Codes are matched by case: "US" has its own picture, while "us" gets the one for unknown
    // countries.
    EXPECT_EQ(CountryInfo::getCountryPic("us"), "country_25.png");

    // A damaged text table leaves the English words, not none.
    files::write(files::writablePath() + "Deutsch_Ui.plist", "<plist><dict><key>L_qx</key><string>Abbre");
    // Put in front, the writable folder supplies the damaged table ahead of any other of that
    // name.
    files::prependSearchPath(files::writablePath());
    userDefaults::set("LocaType", LanguageType::German);
    Locallanguage::releaseData();
    EXPECT_EQ(tr("L_qx"), "Cancel");
    // The fallback changes the words alone; the chosen language stays German.
    EXPECT_EQ(Locallanguage::share().localizedType, LanguageType::German);
}

TEST_F(Settings, NoSwitchCaptionIsSetSmallerThanTheOthersInAnyLanguage) {
    for (const LanguageType language :
         {LanguageType::English, LanguageType::SimplifiedChinese, LanguageType::TraditionalChinese,
          LanguageType::German, LanguageType::Russian}) {
        SCOPED_TRACE(static_cast<int>(language));
        userDefaults::set("LocaType", language);
        Locallanguage::releaseData();
        const GameSettingLayer settings;
        std::vector<const Node*> nodes{&settings};
        int captions = 0;
        while (!nodes.empty()) {
            const Node& node = *nodes.back();
            nodes.pop_back();
            for (const Node* child : node.children()) nodes.push_back(child);
            const auto* caption = dynamic_cast<const Label*>(&node);
            // A caption is a label directly under a toggle; other labels on the screen are passed
            // over.
            if (!caption || !dynamic_cast<const ui::Toggle*>(node.parent())) continue;
            // Set without its limit, the caption already keeps within it.
            const TextStyle style = caption->style();
            const Size natural = Label::measure(caption->text(), style.with(&TextStyle::limit, Size{}));
            EXPECT_LE(natural.width, style.limit.width) << caption->text();
            if (style.limit.height > 0) EXPECT_LE(natural.height, style.limit.height) << caption->text();
            ++captions;
        }
        // Were the walk to find no captions, the checks above would pass without testing anything.
        EXPECT_EQ(captions, 4);
    }
}

TEST_F(Settings, ASwitchIsOnUntilItsMarkerIsWritten) {
    // A stored false does not switch it off, so the value under this key is not simply read as the
    // switch's state.
    userDefaults::set("isOpneTransl", false);
    EXPECT_TRUE(GeneralMethod::isOpenTransl());
    GeneralMethod::setOpenTransl(false);
    EXPECT_FALSE(GeneralMethod::isOpenTransl());
    EXPECT_TRUE(GeneralMethod::isOpenPush());
}

TEST_F(Settings, MusicThatIsSwitchedOffStartsNoTrack) {
    // With no audio device, a track need only exist.
    for (const char* track : {"mainMusic.mp3", "battleGround.mp3"}) files::write(files::writablePath() + track, "");
    files::prependSearchPath(files::writablePath());

    auto& music = MusicManagement::getInstance();
    music.setEnabled(false);
    music.playBattleBackgroundMucsic();
    EXPECT_EQ(audio::currentMusic(), "");
    music.setEnabled(true);
    // Switching on starts the main track, not the battle track that was asked for while music was
    // off.
    EXPECT_EQ(audio::currentMusic(), "mainMusic.mp3");
    music.stopBackgroundMusic();
}

}  // namespace
}  // namespace game
