/*
 * Leaves a report when one of five fatal signals strikes. `start` lays out the paths and texts in
 * static buffers and only then installs the handler, which reads them; `setUserInfo` can fill in
 * the user's line before or after that. The handler writes a temporary file, renames it and raises
 * the signal again.
 */
#include "host/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/core/Md5.h"
#include "engine/storage/Files.h"

namespace host::crashReporter {
namespace {

struct FatalSignal {
    int number;
    // Ready made, because the handler cannot format text.
    const char* line;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "signal: SIGSEGV\n"}, {SIGBUS, "signal: SIGBUS\n"},   {SIGILL, "signal: SIGILL\n"},
    {SIGFPE, "signal: SIGFPE\n"},   {SIGABRT, "signal: SIGABRT\n"},
};

// A signal handler may not allocate, so everything that it needs is laid out beforehand.
using Text = std::array<char, 4096>;
Text reportPath, temporaryPath, applicationLines, userLine;
std::array<void*, 64> frames;

void store(Text& target, std::string_view text) {
    // At most 4095 characters are copied and `copy` returns their number, so a longer text is cut
    // and the closing zero still fits.
    target[text.copy(target.data(), target.size() - 1)] = '\0';
}

void writeText(int file, const char* text) {
    [[maybe_unused]] const auto written = write(file, text, std::strlen(text));
}

// Like every local file, the report is whole or absent: a process killed while writing it keeps the last one.
void onFatalSignal(int number) {
    const int file = open(temporaryPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const int depth = backtrace(frames.data(), frames.size());
    if (file >= 0) {
        writeText(file, applicationLines.data());
        writeText(file, userLine.data());
        for (const auto& fatal : kFatalSignals) {
            if (fatal.number == number) writeText(file, fatal.line);
        }
        // Writes straight to the file, whereas `backtrace_symbols` would allocate its result.
        backtrace_symbols_fd(frames.data(), depth, file);
        if (close(file) == 0) rename(temporaryPath.data(), reportPath.data());
    }
    // SA_RESETHAND has restored the default action, so this ends the program by the same signal,
    // and its parent sees the true cause.
    raise(number);
}

}  // namespace

void start(std::string_view applicationKey, std::string_view channel) {
    store(reportPath, engine::files::writablePath() + "crash.txt");
    store(temporaryPath, engine::files::writablePath() + "crash.txt.tmp");
    store(applicationLines, fmt::format("application: {:.8}\nchannel: {}\n", engine::md5(applicationKey), channel));
    backtrace(frames.data(), 1);  // The first call loads the unwinder.

    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND;
    for (const auto& fatal : kFatalSignals) {
        struct sigaction current = {};
        sigaction(fatal.number, nullptr, &current);
        // A signal that is being ignored stays so, since SIG_IGN is not SIG_DFL either.
        if (current.sa_handler == SIG_DFL) sigaction(fatal.number, &action, nullptr);
    }
}

void setUserInfo(std::string_view user) {
    store(userLine, fmt::format("user: {}\n", user));
}

}  // namespace host::crashReporter
