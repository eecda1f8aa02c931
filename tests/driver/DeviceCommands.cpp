/*
 * Defines the script commands for time, background, notifications, music, settings, files and
 * analytics. Each reader takes its arguments from the words at once and returns a deed that acts
 * only when played, so a deed must hold copies of what it needs and no reference to the words.
 * Deeds report failure as a `Problem` and success as an empty one. Some wait for their condition
 * up to the context's patience, while others look just once.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "host/Analytics.h"
#include "tests/driver/Command.h"

namespace driver {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Plural names only, each ending in its "s": `readSeconds` drops the last letter to get the
// singular.
constexpr std::pair<std::string_view, double> kTimeUnits[] = {{"minutes", 60}, {"hours", 3600}, {"days", 86400}};

double readSeconds(Words& words) {
    const double amount = words.number();
    for (const auto& [unit, seconds] : kTimeUnits) {
        // "2 hours" gives 2 * 3600 = 7200 and "1 day" 86400; without one of these units the amount
        // is in seconds.
        if (words.accept(unit) || words.accept(unit.substr(0, unit.size() - 1))) return amount * seconds;
    }
    return amount;
}

bool matches(const TextPattern& pattern, std::string_view text) {
    return pattern.match(text) != TextPattern::Match::None;
}

Deed wait(Words& words) {
    // The capture is evaluated when the line is read, so a bad number shows up before anything is
    // played.
    return [seconds = readSeconds(words)](Context& context) {
        context.stage.wait(seconds);
        return Problem();
    };
}

Problem comeBack(Context& context) {
    // Animating means in the foreground, so a "foreground" without a "background" before it is a
    // mistake in the script.
    if (Director::get().isAnimating()) return "the game is not in the background";
    context.application.applicationWillEnterForeground();
    context.stage.playFrames(1);
    return {};
}

Deed background(Words& words) {
    // Without a duration the game stays in the background until a "foreground" command; with one,
    // the same deed brings it back.
    return [seconds = words.atEnd() ? std::nullopt : std::optional(readSeconds(words))](Context& context) {
        context.application.applicationDidEnterBackground();
        if (!seconds) return Problem();
        context.stage.wait(*seconds);
        return comeBack(context);
    };
}

/// As a player sets the device's clock: only the wall clock moves, and the sandbox goes by the monotonic one.
Deed jumpClock(Words& words) {
    return [seconds = readSeconds(words)](Context&) {
        Clock::jump(seconds);
        return Problem();
    };
}

// One reader for both commands: `wanted` says whether a match is the success or the failure.
template <bool wanted>
Deed expectNotification(Words& words) {
    const TextPattern text = words.atEnd() ? TextPattern::literal("") : TextPattern::read(words);
    return [text](Context& context) -> Problem {
        bool found = false;
        std::string pending;
        // Goes on after a match, because the message lists all the texts. `dump` puts each in
        // quotes, as in: "A" "B".
        for (const auto& notification : context.device.activity().pendingNotifications()) {
            found = found || matches(text, notification.text);
            pending += ' ' + Json(notification.text).dump();
        }
        return found == wanted ? Problem() : "the pending notifications are:" + (pending.empty() ? " none" : pending);
    };
}

Deed expectOpened(Words& words) {
    return [text = TextPattern::read(words)](Context& context) {
        auto& opened = context.device.activity().opened;
        const auto isWanted = [&text](const std::string& item) { return matches(text, item); };
        // Erases the links that match, so one opened link cannot satisfy two commands. Links that
        // do not match stay for later ones.
        return context.await([&] { return std::erase_if(opened, isWanted) > 0; }, "no such link was opened");
    };
}

Deed expectMusic(Words& words) {
    return [name = words.text()](Context& context) -> Problem {
        const auto playing = [] { return audio::isMusicPlaying() ? audio::currentMusic() : "none"; };
        // Not `await`, which takes its message before waiting: this one has to name the music that
        // plays at the end. A name matches as an ending, so its folder may be left out, and "none"
        // matches silence.
        if (context.stage.waitUntil([&] { return playing().ends_with(name); }, context.patience)) return {};
        return "the music is " + playing();
    };
}

Deed expectSetting(Words& words) {
    const std::string key = words.text();
    return [key, wanted = words.json()](Context&) {
        // Looks once, without waiting, so a script must first let the game store the value.
        const Json stored = userDefaults::get(key);
        return stored == wanted ? Problem() : "the setting is " + stored.dump();
    };
}

Deed reported(Words& words) {
    const std::string event = words.word();
    return [event, details = words.json()](Context& context) {
        const auto isWanted = [&](const auto& record) {
            return record.event == event && contains(record.details, details);
        };
        // Leaves the records in place, unlike `expectOpened`, so an earlier record counts and may
        // satisfy several commands.
        return context.await([&] { return std::ranges::any_of(host::analytics::records(), isWanted); },
                             "the analytics have no such record");
    };
}

std::string inDataFolder(const std::string& name) {
    return files::writablePath() + name;
}

template <bool wanted>
Deed expectFile(Words& words) {
    const std::string path = inDataFolder(words.text());
    return [path, text = words.atEnd() ? "" : words.text()](Context& context) -> Problem {
        const auto isThere = [&] {
            const auto bytes = files::read(path);
            return bytes && bytes->find(text) != bytes->npos;
        };
        // Presence may take time and is waited for; absence is judged at once, as the file is now.
        // A file that lacks the given text passes as absent.
        if (wanted) return context.await(isThere, "there is no such file, or it lacks the text");
        return isThere() ? Problem("there is such a file") : Problem();
    };
}

Deed writeFile(Words& words) {
    const std::string path = inDataFolder(words.text());
    return
        [path, text = words.text()](Context&) { return files::write(path, text) ? Problem() : "cannot write " + path; };
}

// Succeeds when the secret is found nowhere: not in the log since the device was made, nor in a
// file at any depth of the data folder.
Deed expectSecret(Words& words) {
    return [secret = words.text()](Context& context) -> Problem {
        if (context.device.hasLogged(secret)) return "it was logged";
        std::error_code error;
        // With `error` passed, a data folder that cannot be opened gives an empty walk instead of
        // an exception.
        for (const auto& entry : fs::recursive_directory_iterator(files::writablePath(), error)) {
            const std::string path = entry.path();
            if (files::read(path).value_or("").find(secret) != std::string::npos) return "it can be read in " + path;
        }
        return {};
    };
}

// The entries are plain function pointers, so a reader written as a lambda here cannot capture.
constexpr Command kCommands[] = {
    {"wait", wait},
    {"background", background},
    {"foreground", [](Words&) -> Deed { return comeBack; }},
    {"jump-clock", jumpClock},
    {"expect-notification", expectNotification<true>},
    {"expect-no-notification", expectNotification<false>},
    {"expect-opened", expectOpened},
    {"expect-music", expectMusic},
    {"expect-setting", expectSetting},
    {"reported", reported},
    {"expect-file", expectFile<true>},
    {"expect-no-file", expectFile<false>},
    {"write-file", writeFile},
    {"expect-secret", expectSecret},
};

}  // namespace

std::span<const Command> deviceCommands() {
    // The span points into a static array, so it stays valid for the whole run.
    return kCommands;
}

}  // namespace driver
