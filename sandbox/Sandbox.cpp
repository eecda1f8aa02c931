/*
 * Owns the world, its features and both servers, and offers them to one controlling thread. Web
 * requests arrive on threads of their own, so calls such as `update`, `push` and `cheat` take the
 * mutex that the web server was also given. Time moves on only when called for: `update` first
 * runs the due timers, then serves the game socket, and `settle` repeats that until the client's
 * figures agree with the server's.
 */
#include "sandbox/Sandbox.h"

#include <chrono>
#include <mutex>

#include "engine/core/Log.h"
#include "sandbox/Features.h"
#include "sandbox/GameServer.h"
#include "sandbox/WebServer.h"

namespace sandbox {
namespace {

constexpr std::chrono::seconds kSettleLimit{5};
// The client's progress cannot be waited on from here, so it is looked at this often.
constexpr std::chrono::microseconds kSettleStep{200};

}  // namespace

Registry installFeatures() {
    Registry registry;
    for (const auto install : {installShell, installNet, installBase, installProduction, installWorld, installBattle,
                               installCommander, installAlliance, installSocial, installEvents, installTasks}) {
        install(registry);
    }
    return registry;
}

struct Sandbox::State {
    // Members are initialised in the order of their declaration, so `requestsKept` is read before
    // the options are moved into the world.
    explicit State(Options options) : transcript(options.requestsKept), world(std::move(options), registry) {}

    /// Guards all below against the web server's threads.
    mutable std::mutex mutex;
    // Filled before the world is built, which takes it as const: features can register nothing
    // later.
    const Registry registry = installFeatures();
    Transcript transcript;
    World world;
    GameServer game{world, transcript};
    // Declared last and so destroyed first, while the world, the transcript and the mutex that it
    // was handed still exist.
    WebServer web{world, transcript, mutex};
};

Sandbox::Sandbox(std::unique_ptr<State> state) : state_(std::move(state)) {}
Sandbox::~Sandbox() = default;

std::unique_ptr<Sandbox> Sandbox::start(Options options) {
    auto state = std::make_unique<State>(std::move(options));
    {
        // A web request may come in as soon as that server listens; the lock makes it wait until
        // both ports are stored.
        const std::lock_guard lock(state->mutex);
        state->world.ports = {.web = state->web.listen(), .game = state->game.listen()};
    }
    if (state->world.ports.web <= 0 || state->world.ports.game <= 0) {
        engine::log("sandbox: cannot listen on the loopback interface");
        return nullptr;
    }
    return std::make_unique<Sandbox>(std::move(state));
}

int Sandbox::webPort() const {
    return state_->world.ports.web;
}

void Sandbox::update() {
    const std::lock_guard lock(state_->mutex);
    // Timers go first, so that a request meets a world in which everything due has happened.
    state_->world.runDueTimers();
    state_->game.update();
}

bool Sandbox::settle(const std::function<Traffic()>& client) {
    // Real time, whatever the sandbox's own clock shows.
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    do {
        // Takes and releases the mutex by itself. Holding it here as well would deadlock, and
        // would shut out web requests during the wait below.
        update();
        if (state_->game.traffic().mirrors(client())) return true;
        state_->game.waitForInput(kSettleStep);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

Traffic Sandbox::traffic() const {
    const std::lock_guard lock(state_->mutex);
    return state_->game.traffic();
}

std::vector<Request> Sandbox::received() const {
    const std::lock_guard lock(state_->mutex);
    const auto& requests = state_->transcript.requests();
    // A copy, so the caller's list does not change when later requests are recorded.
    return {requests.begin(), requests.end()};
}

void Sandbox::answer(std::string name, std::optional<Json> reply) {
    const std::lock_guard lock(state_->mutex);
    state_->transcript.script({std::move(name), std::move(reply)});
}

void Sandbox::push(std::string_view name, const Json& body) {
    const std::lock_guard lock(state_->mutex);
    // Bypasses `Player::push`, and so neither adds a "backCode" nor needs an authorised player.
    state_->game.send(name, body);
}

void Sandbox::drop() {
    const std::lock_guard lock(state_->mutex);
    // Tries to write out pending replies before the connection goes.
    state_->game.close();
}

void Sandbox::setWebServerUp(bool up) {
    const std::lock_guard lock(state_->mutex);
    state_->web.setUp(up);
}

bool Sandbox::cheat(std::string_view verb, const Json& argument) {
    const std::lock_guard lock(state_->mutex);
    // The cheat, too, starts from a world that is up to date.
    state_->world.runDueTimers();
    return state_->world.cheat(verb, argument);
}

}  // namespace sandbox
