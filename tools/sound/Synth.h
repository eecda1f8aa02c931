#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Saw, Square, Noise, Bell };

/// One instrument's share of a sound. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    double pitch = 220;  ///< In hertz.
    double slide = 1;    ///< The pitch at a note's end, as a multiple of that at its start.
    double at = 0;       ///< When the first note starts.
    double hold = 0.3;   ///< How long each note takes to die away.
    double attack = 0.005;
    double gain = 1;
    double cutoff = 8000;  ///< Of the low-pass filter, in hertz.
    double growl = 0;      ///< How often a second the loudness flutters.
    double echo = 0;       ///< The delay of three fading repeats.
    double step = 0;       ///< From note to note. With a step, the notes repeat until the sound or `count` ends.
    double count = 1000;
    /// Semitones above the pitch; an empty one is a rest.
    std::vector<std::optional<double>> notes{0.0};
};

struct Sound {
    double seconds = 0;
    /// Music: what rings past the end is heard at the start, so that it loops, and it is mixed more quietly.
    bool loops = false;
    std::vector<Voice> voices;
};

/// Mono samples at `kSampleRate`, at an even loudness.
std::vector<std::int16_t> synthesize(const Sound& sound);

}  // namespace tools
