#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Options.h"
#include "sandbox/Registry.h"
#include "sandbox/Timer.h"
#include "sandbox/TypeMap.h"

namespace sandbox {

class GameServer;

/// Everything that the sandbox's servers know: the players, the tables, the time and the dice.
class World {
public:
    struct Ports {
        int web = 0;
        int game = 0;
    };

    World(Options options, const Registry& registry);
    ~World();

    const Options& options() const { return options_; }
    const Registry& registry() const { return registry_; }
    Random& random() { return random_; }

    /// A feature's state that all players share, made on first use by `T(World&)` or else by `T()`.
    template <class T>
    T& state() {
        return states_.get<T>(*this);
    }
    /// A feature's config tables: a type whose constructor takes the world and reads them from the pack, on first use.
    template <class T>
    const T& table() {
        return state<T>();
    }
    /// The absolute path of a file of the pack.
    std::string packPath(std::string_view name) const;
    /// Null when the pack has no such file or it is damaged.
    Json readJson(std::string_view name) const;
    Json readPlist(std::string_view name) const;

    /// Seconds since 1970; see `Timeline::now`.
    double now() const { return timeline_.now(); }
    double present() const { return timeline_.present(); }
    double secondsToMidnight() const;
    Timer after(double seconds, std::function<void()> action) { return timeline_.after(seconds, std::move(action)); }
    void runDueTimers() { timeline_.runDue(); }
    /// The daily reset, for every player.
    void startNewDay();

    /// A new role, with the starting state that the features give it.
    Player& createPlayer(std::string serverId);
    Player* findPlayer(std::string_view id) const;
    /// Makes this the player whom cheats are about.
    void setCurrentPlayer(Player& player);
    /// Runs `action` on the current player, as soon as there is one.
    void withCurrentPlayer(Registry::Hook action);
    /// False when no feature knows the verb.
    bool cheat(std::string_view verb, const Json& argument);

    Ports ports;
    /// Null in a world that has no socket.
    GameServer* server = nullptr;

private:
    void awaitMidnight();

    Options options_;
    const Registry& registry_;
    Random random_;
    Timeline timeline_;
    TypeMap states_;
    std::vector<std::unique_ptr<Player>> players_;
    Player* currentPlayer_ = nullptr;
    std::vector<Registry::Hook> awaitingPlayer_;
};

}  // namespace sandbox
