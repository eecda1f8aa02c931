// Prints the figures of the benchmarks whose names match the argument, as a Markdown table. A missed target is marked
// there; the program fails only when something could not be measured.

#include <fmt/format.h>
#include <regex.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/Files.h"
#include "launcher/Desktop.h"
#include "launcher/Options.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Figures.h"

namespace bench {
namespace {

// Set anew in each child, so it limits one benchmark and not the whole run. The alarm's signal
// kills the child, which then counts as failed.
constexpr unsigned kLongestSeconds = 600;

struct Benchmark {
    const char* name;
    void (*measure)();
};

constexpr Benchmark kBenchmarks[] = {
    {"base/frames", baseFrames},
    {"world/frames", worldFrames},
    {"battle/frames", battleFrames},
    {"shell/tour", tour},
    {"net/start-up", startUp},
    {"net/pushes", queuedPushes},
    {"net/logged-in-pushes", loggedInPushes},
    {"net/push-flood", pushFlood},
    {"net/large-push-flood", largePushFlood},
    {"world/terrain", terrain},
    {"world/crowded", crowdedWorldMap},
    {"world/reply-size", worldReplySize},
    {"battle/rules", battleRules},
    {"engine/crowd", crowd},
    {"engine/table", tableScrolling},
    {"social/chat", chatLines},
    {"social/mailbox", mailboxSize},
    {"alliance/ranking", rankingSize},
    {"tasks/long-list", taskListSize},
    {"net/reply-rows", replyRows},
    {"net/reply-frame", replyRowsInAFrame},
    {"net/version-reply", versionReplyMemory},
    {"net/reconnecting", reconnecting},
    {"engine/labels", labels},
    {"shell/cold-tour", coldTour},
    {"tasks/guide-tips", guideTips},
};

/// In a process and a data folder of its own, so that it inherits no singleton, cache or memory from another.
bool run(const Benchmark& benchmark) {
    std::error_code ignored;
    std::string folder = std::filesystem::temp_directory_path(ignored) / "ironbloom-bench-XXXXXX";
    // The template's last six letters are replaced in place, so the string holds the real folder's
    // name from here on.
    if (!mkdtemp(folder.data())) return false;

    const pid_t child = fork();
    if (child == 0) {
        alarm(kLongestSeconds);
        engine::files::setSearchPaths({launcher::programFolder() + "pack"});
        engine::files::setWritablePath(folder);
        benchmark.measure();
        // Ends the child here. Returning would send it back into the loop in main, to run the
        // remaining benchmarks a second time.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1 and stops at the first test. The status is zero only after a normal
    // exit with success, so a crash or the alarm also counts as failure.
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    std::filesystem::remove_all(folder, ignored);
    return succeeded;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    launcher::tuneAllocator();
    // Each finished line leaves the buffer at once. Otherwise a forked child could inherit the
    // heading or earlier rows unwritten, and print them again when it exits.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    regex_t pattern;
    // The pattern may match anywhere in a name: "push-flood" picks both floods. Without an
    // argument, the dot matches every name.
    if (regcomp(&pattern, argc > 1 ? argv[1] : ".", REG_EXTENDED | REG_NOSUB) != 0) {
        fmt::print(stderr, "Usage: benchmarks [PATTERN]\n");
        return launcher::kUsageStatus;
    }

    bench::printHeading();
    int status = EXIT_SUCCESS;
    for (const auto& benchmark : bench::kBenchmarks) {
        // Goes on for a benchmark that is not wanted as for one that succeeded; only a failed run
        // gets the row below. The rest still run after it.
        if (regexec(&pattern, benchmark.name, 0, nullptr, 0) != 0 || bench::run(benchmark)) continue;
        bench::printRow(benchmark.name, "FAILED", "");
        status = EXIT_FAILURE;
    }
    regfree(&pattern);
    return status;
}
