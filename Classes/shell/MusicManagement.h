#pragma once

#include <string_view>

namespace game {

/// Plays the background music and the sound effects, subject to the player's two switches. Both start on.
class MusicManagement {
public:
    static MusicManagement& getInstance();

    void playLoginBackgroundMucsic();
    void playBackgroundMusic();
    void playBattleBackgroundMucsic();
    void stopBackgroundMusic();
    /// Starts the base's music, whatever played before.
    void resumeBackgroundMusic();

    void playerSound(std::string_view file);
    void playBtnSound();
    void stopAllSound();

    bool isMusicOn() const;
    bool isSoundOn() const;
    /// The settings screen's one switch: stores both choices, and starts or silences what they govern.
    void setEnabled(bool on);

private:
    MusicManagement();
    void playTrack(std::string_view file);
};

/// The click of every button.
void playButtonSound();

}  // namespace game
