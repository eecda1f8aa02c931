#pragma once

#include <string>
#include <string_view>

/// Music and sound effects, by asset name. With no audio device everything works, silently; a missing file is reported
/// (`reportMissing`) and ignored. Main thread only.
namespace engine::audio {

/// Opens the audio device, if there is one.
void open();
void close();

void playMusic(std::string_view name, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
/// Empty when the music is stopped.
const std::string& currentMusic();

void playEffect(std::string_view name);
void stopAllEffects();

}  // namespace engine::audio
