#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

struct Release {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

struct Mixer {
    bool hasDevice = false;
    std::string musicName;
    bool musicPaused = false;
    std::unique_ptr<Mix_Music, Release> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>, std::less<>> effects;
};

Mixer& mixer() {
    static Mixer state;
    return state;
}

/// Null when the file is missing or damaged, and when there is no device.
Mix_Chunk* loadEffect(std::string_view name) {
    auto& effects = mixer().effects;
    if (const auto known = effects.find(name); known != effects.end()) return known->second.get();
    const auto path = files::find(name);
    if (path && !mixer().hasDevice) return nullptr;
    Mix_Chunk* effect = path ? Mix_LoadWAV(path->c_str()) : nullptr;
    if (!effect) reportMissing("sound", name);
    if (path) effects.emplace(name, effect);
    return effect;
}

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library calls it with a printf format.
extern "C" void ignoreSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

/// The sound library that SDL may try prints every card that it looks for and misses, though SDL goes on to the next
/// driver or plays silently; what matters is said once, below.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(ignoreSoundLibraryMessage);
    }
    // Kept loaded, as SDL uses it and the handler must outlive it.
}

void playSilently(std::string_view reason) {
    log("No sound device could be opened, so the game plays without sound: {}", reason);
}

}  // namespace

void open() {
    if (mixer().hasDevice) return;
    quietenSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return playSilently(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        playSilently(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer().hasDevice = true;
    Mix_AllocateChannels(kEffectChannels);
}

void close() {
    stopMusic();
    mixer().effects.clear();
    if (!std::exchange(mixer().hasDevice, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(std::string_view name, bool loop) {
    std::string wanted(name);  // `name` may be `currentMusic()`.
    stopMusic();
    Mixer& state = mixer();
    const auto path = files::find(wanted);
    if (path && state.hasDevice) state.music.reset(Mix_LoadMUS(path->c_str()));
    if (!path || (state.hasDevice && !state.music)) return reportMissing("sound", wanted);
    if (state.music) Mix_PlayMusic(state.music.get(), loop ? kForever : 1);
    state.musicName = std::move(wanted);
}

void stopMusic() {
    mixer().music.reset();
    mixer().musicName.clear();
    mixer().musicPaused = false;
}

void pauseMusic() {
    mixer().musicPaused = true;
    if (mixer().music) Mix_PauseMusic();
}

void resumeMusic() {
    mixer().musicPaused = false;
    if (mixer().music) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    const Mixer& state = mixer();
    return !state.musicName.empty() && !state.musicPaused && (!state.music || Mix_PlayingMusic());
}

const std::string& currentMusic() {
    return mixer().musicName;
}

void playEffect(std::string_view name) {
    if (Mix_Chunk* effect = loadEffect(name)) Mix_PlayChannel(kAnyChannel, effect, 0);
}

void stopAllEffects() {
    if (mixer().hasDevice) Mix_HaltChannel(kAnyChannel);
}

}  // namespace engine::audio
