/*
 * Passes requests for music and effects to the audio engine after reading the matching switch from
 * the user defaults. The switches are not cached, so a change takes effect with the next request.
 */
#include "shell/MusicManagement.h"

#include "engine/audio/Audio.h"
#include "engine/storage/UserDefaults.h"
#include "shell/Prelude.h"

namespace game {
namespace {

// `AppDelegate` reads this setting by the same literal key, so the two must change together.
constexpr std::string_view kMusicSetting = "isOpenMusic";
constexpr std::string_view kSoundSetting = "isOpenSound";
constexpr std::string_view kDefaultsWritten = "music";

}  // namespace

MusicManagement& MusicManagement::getInstance() {
    static MusicManagement instance;
    return instance;
}

MusicManagement::MusicManagement() {
    // The marker limits the defaults to the first run, so later starts keep the player's choices.
    // It is written last, after the values it vouches for.
    if (userDefaults::get(kDefaultsWritten).asInt() != 0) return;
    userDefaults::set(kMusicSetting, true);
    userDefaults::set(kSoundSetting, true);
    userDefaults::set(kDefaultsWritten, 1);
}

void MusicManagement::playLoginBackgroundMucsic() {
    playTrack("loginMusic.mp3");
}

void MusicManagement::playBackgroundMusic() {
    playTrack("mainMusic.mp3");
}

void MusicManagement::playBattleBackgroundMucsic() {
    playTrack("battleGround.mp3");
}

void MusicManagement::stopBackgroundMusic() {
    audio::stopMusic();
}

void MusicManagement::resumeBackgroundMusic() {
    playBackgroundMusic();
}

void MusicManagement::playerSound(std::string_view file) {
    if (isSoundOn()) audio::playEffect(file);
}

void MusicManagement::playBtnSound() {
    playerSound("button.mp3");
}

void MusicManagement::stopAllSound() {
    audio::stopAllEffects();
}

bool MusicManagement::isMusicOn() const {
    return userDefaults::get(kMusicSetting).asBool(true);
}

bool MusicManagement::isSoundOn() const {
    return userDefaults::get(kSoundSetting).asBool(true);
}

// The switches are stored first because `playTrack` reads them: resuming before that would still
// find the music off.
void MusicManagement::setEnabled(bool on) {
    userDefaults::set(kMusicSetting, on);
    userDefaults::set(kSoundSetting, on);
    if (on) {
        resumeBackgroundMusic();
    } else {
        stopBackgroundMusic();
        stopAllSound();
    }
}

// A track requested while the music is off is dropped, not remembered.
void MusicManagement::playTrack(std::string_view file) {
    if (isMusicOn()) audio::playMusic(file);
}

void playButtonSound() {
    MusicManagement::getInstance().playBtnSound();
}

}  // namespace game
