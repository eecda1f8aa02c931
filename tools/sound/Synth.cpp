/*
 * Renders a sound as 16-bit samples. The mix starts as a silent buffer of doubles, to which every
 * voice adds its notes and their echoes, each note being computed once and added at several
 * offsets. Levels are unbounded until the end, when the loudest sample sets the scale, so a
 * voice's gain matters only relative to the other voices.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/paint/Noise.h"

namespace tools {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

size_t samplesIn(double seconds) {
    // A negative time counts as 0, because converting a negative double to size_t is undefined.
    return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate);
}

double oscillate(Wave wave, double cycles, int index) {
    const auto saw = [](double phase) { return 2 * (phase - std::floor(phase)) - 1; };
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * cycles);
        case Wave::Saw: return (saw(cycles) + saw(cycles * 1.006)) / 2;  // Two, slightly out of tune, sound fuller.
        case Wave::Square: return saw(cycles) > 0 ? 0.6 : -0.6;
        case Wave::Noise: return 2 * whiteNoise(index, 0, 1) - 1;
        case Wave::Bell: return std::sin(kTurn * cycles + 0.9 * std::sin(kTurn * cycles * 3.5));
    }
    return 0;
}

std::vector<double> playNote(const Voice& voice, double semitones) {
    std::vector<double> samples(samplesIn(voice.hold));
    const double pitch = voice.pitch * std::exp2(semitones / 12);
    // Coefficient of a one-pole low-pass filter, about 0.9 for a cutoff of 8000. It is applied
    // twice in a row below, for a steeper cut.
    const double smoothing = 1 - std::exp(-kTurn * voice.cutoff / kSampleRate);
    double cycles = 0, once = 0, twice = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / voice.hold;
        // Phase is summed sample by sample so that it stays continuous while the pitch slides.
        cycles += pitch * (1 + (voice.slide - 1) * progress) / kSampleRate;
        once += smoothing * (oscillate(voice.wave, cycles, static_cast<int>(i)) - once);
        twice += smoothing * (once - twice);
        // The rise over the attack is multiplied by a squared decay: halfway through, a quarter of
        // the level is left, and the note ends near zero without a click.
        const double envelope = std::min(1.0, time / std::max(voice.attack, 0.001)) * (1 - progress) * (1 - progress);
        samples[i] = twice * envelope * voice.gain * (0.6 + 0.4 * std::cos(kTurn * voice.growl * time));
    }
    return samples;
}

void mixVoice(std::vector<double>& mix, const Voice& voice, const Sound& sound) {
    const int repeats = voice.echo > 0 ? 3 : 0;
    // Without a step all notes would start at the same moment, so only the first is played.
    const double count = voice.step > 0 ? voice.count : 1;
    for (int n = 0; n < count && voice.at + n * voice.step < sound.seconds; ++n) {
        const auto& note = voice.notes[n % voice.notes.size()];
        if (!note) continue;
        const std::vector<double> samples = playNote(voice, *note);
        for (int repeat = 0; repeat <= repeats; ++repeat) {
            const size_t start = samplesIn(voice.at + n * voice.step + repeat * voice.echo);
            const double gain = std::pow(0.4, repeat);
            // In a loop the index wraps round to the start; otherwise the tail is cut at the end
            // of the mix.
            for (size_t i = 0; i < samples.size() && (sound.loops || start + i < mix.size()); ++i) {
                mix[(start + i) % mix.size()] += samples[i] * gain;
            }
        }
    }
}

}  // namespace

std::vector<std::int16_t> synthesize(const Sound& sound) {
    std::vector<double> mix(samplesIn(sound.seconds) + 1);
    for (const Voice& voice : sound.voices) mixVoice(mix, voice, sound);

    // Above zero, so that a silent mix does not divide by zero.
    double peak = 1e-9;
    for (const double sample : mix) peak = std::max(peak, std::abs(sample));
    const double gain = (sound.loops ? 0.4 : 0.55) * INT16_MAX / peak;
    constexpr double kFadeOutSamples = 200;  // Against a click where a note is cut short.
    std::vector<std::int16_t> samples;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double fade = std::min(1.0, static_cast<double>(mix.size() - i) / kFadeOutSamples);
        samples.push_back(static_cast<std::int16_t>(mix[i] * gain * fade));
    }
    return samples;
}

}  // namespace tools
