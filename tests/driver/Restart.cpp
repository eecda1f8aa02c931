/*
 * Plays the rest of a journey in a fresh process, tied to the old one by a socket pair. The old
 * process spawns its own executable, sends one handover document, then answers sandbox calls until
 * the other end closes, and passes on the exit status. The new process must read the handover
 * before it makes a call, as both travel on the same stream. After that, calls and answers
 * alternate, because each call waits for its answer.
 */
#include "tests/driver/Restart.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "launcher/Desktop.h"

namespace driver {
namespace {

using engine::Json;

/// Where the new process finds its end of the channel.
constexpr int kInheritedChannel = 3;

/// One end of a socket pair that carries documents, each after its length.
class Channel {
public:
    // Takes over the socket, which the destructor closes. Copies are barred because they would
    // close the same descriptor twice.
    explicit Channel(int socket) : socket_(socket) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { close(socket_); }

    void send(const Json& message) const {
        const std::string text = message.dump();
        const std::size_t length = text.size();
        // The length goes out as raw bytes, which works because both ends run the same executable
        // and agree on its size and byte order. MSG_NOSIGNAL keeps a vanished reader from killing
        // this process with SIGPIPE.
        const std::string packet = std::string(reinterpret_cast<const char*>(&length), sizeof length) + text;
        ::send(socket_, packet.data(), packet.size(), MSG_NOSIGNAL);
    }

    /// Empty once the other end has gone.
    std::optional<Json> receive() const {
        std::size_t length = 0;
        if (!fill(&length, sizeof length)) return std::nullopt;
        std::string text(length, '\0');
        return fill(text.data(), length) ? Json::parse(text) : std::nullopt;
    }

private:
    bool fill(void* buffer, std::size_t size) const {
        // A stream may hand over a message in pieces, so this waits for the full size. A short
        // count or -1 means that the other end has closed or failed.
        return recv(socket_, buffer, size, MSG_WAITALL) == static_cast<ssize_t>(size);
    }

    int socket_;
};

class RemoteSandbox final : public SandboxLink {
public:
    Json call(Operation operation, const Json& arguments) override {
        channel.send({{"operation", operation}, {"arguments", arguments}});
        return channel.receive().value_or(Json());
    }

    Channel channel{kInheritedChannel};
};

std::optional<pid_t> spawnClient(const launcher::Options& options, int socket) {
    std::vector<std::string> arguments = {"ironbloom", "--resume",     "--script",   options.script,
                                          "--size",    options.size,   "--language", options.language,
                                          "--assets",  options.assets, "--data-dir", options.dataFolder};
    if (!options.seed.empty()) arguments.push_back("--seed=" + options.seed);
    if (!options.server.empty()) arguments.push_back("--server=" + options.server);
    if (options.verbose) arguments.emplace_back("--verbose");
    std::vector<char*> argv;
    // `argv` points into these strings, so `arguments` must not change from here until the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, socket, kInheritedChannel);
    // Has to follow the copying to 3, as it closes the sockets inherited under higher numbers. If
    // the client kept a copy of the old process's end, it would never see that end close.
    posix_spawn_file_actions_addclosefrom_np(&files, kInheritedChannel + 1);
    pid_t client = 0;
    // Returns the error number itself and does not set errno.
    const int error = posix_spawn(&client, "/proc/self/exe", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) engine::log("Cannot restart: {}", std::strerror(error));
    return error == 0 ? std::optional(client) : std::nullopt;
}

}  // namespace

int continueInNewProcess(const launcher::Options& options, std::span<const Step> remaining, SandboxLink* sandbox) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return EXIT_FAILURE;
    // The new process plays on the data folder; this one only waits for it.
    launcher::releaseDataFolder();
    const Channel channel(ends[0]);
    const auto client = spawnClient(options, ends[1]);
    // While this process held the client's end open too, `receive` would never report that the
    // client had gone.
    close(ends[1]);
    if (!client) return EXIT_FAILURE;

    channel.send({
        {"steps", Json::arrayOf(remaining,
                                [](const Step& step) {
                                    // `receiveHandover` reads these by position, so the order must
                                    // be the same in both places.
                                    return Json::array({step.place, step.text, step.attempted});
                                })},
        {"now", engine::Clock::now()},
        {"monotonic", engine::Clock::monotonic()},
        {"sandbox", sandbox != nullptr},
    });
    // Answers even without a sandbox, since a caller blocks until something arrives.
    while (const auto call = channel.receive()) {
        const auto operation = static_cast<SandboxLink::Operation>((*call)["operation"].asInt());
        channel.send(sandbox ? sandbox->call(operation, (*call)["arguments"]) : Json());
    }

    int status = 0;
    waitpid(*client, &status, 0);
    if (WIFSIGNALED(status)) engine::log("The restarted client died: {}", strsignal(WTERMSIG(status)));
    // The exit status means something only after a normal exit; a client killed by a signal counts
    // as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

std::optional<Handover> receiveHandover() {
    auto link = std::make_unique<RemoteSandbox>();
    const auto message = link->channel.receive();
    if (!message) return std::nullopt;

    Handover handover{.now = (*message)["now"].asDouble(), .monotonic = (*message)["monotonic"].asDouble()};
    for (const Json& step : (*message)["steps"].items())
        handover.steps.push_back({step[0].asString(), step[1].asString(), step[2].asBool()});
    // Without a sandbox the link ends with this function and closes the channel. That ends the old
    // process's loop, and it goes on to wait for the exit.
    if ((*message)["sandbox"].asBool()) handover.sandbox = std::move(link);
    return handover;
}

}  // namespace driver
