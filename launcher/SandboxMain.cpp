/*
 * Runs a sandbox without the game: it starts one, prints where to connect, and updates it about
 * every 5 ms until SIGINT or SIGTERM arrives.
 */
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "launcher/Options.h"
#include "sandbox/Sandbox.h"

namespace {

constexpr std::chrono::milliseconds kUpdateInterval{5};

volatile std::sig_atomic_t interrupted = 0;

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = launcher::parseSandboxOptions(argc, argv);
    const auto* options = std::get_if<launcher::Options>(&parsed);
    if (!options) return std::get<int>(parsed);

    std::signal(SIGPIPE, SIG_IGN);
    // The handler merely sets the flag, so the loop ends and `main` returns normally, which
    // destroys the sandbox.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    const auto sandbox = sandbox::Sandbox::start(options->sandboxOptions());
    if (!sandbox) return EXIT_FAILURE;

    fmt::print("Listening. Play with: ./run --server 127.0.0.1:{}\n", sandbox->webPort());
    // Output to a pipe is buffered, so unflushed the line might not show while the loop runs.
    std::fflush(stdout);
    while (!interrupted) {
        sandbox->update();
        std::this_thread::sleep_for(kUpdateInterval);
    }
    return EXIT_SUCCESS;
}
