/*
 * Plans one pack entry for each well-formed sound line, encoded as MP3 or WAV. Lines are parsed at
 * once, so faults are reported during planning, while synthesis and encoding wait in the function
 * given to the pack. Parsing goes word by word: a wave opens a voice, and the settings after it
 * change that voice until the next wave.
 */
#include "tools/sound/Sounds.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <span>

#include "tools/sound/Synth.h"

namespace tools {

namespace {

using Samples = std::vector<std::int16_t>;

const std::map<std::string_view, Wave> kWaves{
    {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"square", Wave::Square}, {"noise", Wave::Noise}, {"bell", Wave::Bell}};

// Pointers to members let one assignment serve all these settings, so a further number in Voice
// needs only an entry here.
const std::map<std::string_view, double Voice::*> kSettings{
    {"pitch", &Voice::pitch},   {"slide", &Voice::slide}, {"at", &Voice::at},         {"hold", &Voice::hold},
    {"attack", &Voice::attack}, {"gain", &Voice::gain},   {"cutoff", &Voice::cutoff}, {"growl", &Voice::growl},
    {"echo", &Voice::echo},     {"step", &Voice::step},   {"count", &Voice::count}};

bool applySetting(Voice& voice, const std::string& word) {
    const auto sides = split(word, "=");
    if (sides.front() == "notes") {
        voice.notes.clear();
        for (const std::string& note : split(sides.back(), ",")) {
            // The new element is tested right after it is added. "_" is no number and stays as an
            // empty note, so "notes=3,_,7" gives 3, an empty note and 7; other words that are no
            // number fail.
            if (!voice.notes.emplace_back(toNumber(note)) && note != "_") return false;
        }
        return true;
    }
    const auto setting = kSettings.find(sides.front());
    const auto value = toNumber(sides.back());
    if (setting == kSettings.end() || !value) return false;
    voice.*setting->second = *value;
    return true;
}

/// Reads "name seconds [loop] voice + voice...".
std::optional<Sound> parseSound(const Line& line, Problems& problems) {
    const auto fields = words(line.text);
    // Too few words, or a length that is no number, count as 0 and meet the same report as a
    // length of zero or less.
    Sound sound{fields.size() > 2 ? toNumber(fields[1]).value_or(0) : 0};
    if (sound.seconds <= 0) {
        problems.report(line.place, "expected: name SECONDS wave ...");
        return {};
    }
    for (const std::string& word : std::span(fields).subspan(2)) {
        if (const auto wave = kWaves.find(word); wave != kWaves.end()) {
            sound.voices.push_back({wave->second});
        } else if (word == "loop") {
            // A setting needs a voice before it, so the list is tested first. "+" does nothing, as
            // the wave's name is what starts a new voice.
            sound.loops = true;
        } else if (word != "+" && (sound.voices.empty() || !applySetting(sound.voices.back(), word))) {
            problems.report(line.place, word + " is no wave or setting");
            return {};
        }
    }
    return sound;
}

std::string encodeWav(const Samples& samples) {
    // Lowest byte first: 16 in two bytes is 10 00 in hexadecimal. A negative sample keeps its
    // two's complement bytes, so -2 becomes FE FF.
    const auto littleEndian = [](size_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    };
    // The length counts the body without the tag or itself. The outer chunk is therefore put
    // together last, from inner chunks that are already complete.
    const auto chunk = [&](const char* tag, const std::string& body) {
        return tag + littleEndian(body.size(), 4) + body;
    };
    // Plain samples, one channel, two bytes a sample.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(2 * kSampleRate, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    std::string data;
    for (const std::int16_t sample : samples) data += littleEndian(sample, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string encodeMp3(const Samples& samples) {
    static std::mutex mutex;  // The encoder fills shared tables as it starts.
    const std::scoped_lock lock(mutex);
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), 64);
    lame_set_quality(encoder.get(), 7);
    // The tag would be a placeholder frame at the start that the caller has to fill in after
    // encoding.
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) return {};

    const int count = static_cast<int>(samples.size());
    // Generous room for the encoded frames and the final flush: 1000 samples get 18000 bytes.
    const int room = count * 2 + 16000;
    std::vector<unsigned char> bytes(room);
    const int body = lame_encode_buffer(encoder.get(), samples.data(), nullptr, count, bytes.data(), room);
    // The encoder holds back its last samples until the flush, whose bytes follow straight after
    // the body. If either call fails, the result is an empty string.
    const int tail = body < 0 ? -1 : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    return tail < 0 ? std::string() : std::string(bytes.begin(), bytes.begin() + body + tail);
}

}  // namespace

void addSounds(Pack& pack, const std::vector<Source>& sources) {
    for (const Source& source : sources) {
        for (const Line& line : source.statements()) {
            const auto sound = parseSound(line, pack.problems());
            if (!sound) continue;
            const std::string name = words(line.text).front();
            // Any name that does not end in ".mp3" is written as WAV.
            const auto encode = name.ends_with(".mp3") ? encodeMp3 : encodeWav;
            // The sound is captured by value, since it must outlive this turn of the loop.
            pack.add(name, line.place, line.text, [sound, encode] { return encode(synthesize(*sound)); });
        }
    }
}

}  // namespace tools
