#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "sandbox/Registry.h"
#include "sandbox/Timer.h"
#include "sandbox/TypeMap.h"
#include "sandbox/World.h"

namespace sandbox {

/// One role. It lives as long as the world, so timers may hold on to it and to its states.
class Player {
public:
    Player(World& world, std::string id, std::string serverId);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The hero id: decimal digits.
    const std::string& id() const { return id_; }
    const std::string& serverId() const { return serverId_; }
    bool isVeteran() const { return world_.options().player == PlayerKind::Veteran; }

    World& world() const { return world_; }
    Random& random() const { return world_.random(); }
    double now() const { return world_.now(); }

    /// A feature's own state for this player, made on first use by `T(Player&)` or else by `T()`.
    template <class T>
    T& state() {
        return states_.get<T>(*this);
    }
    /// See `World::table`.
    template <class T>
    const T& table() const {
        return world_.table<T>();
    }

    /// Sends a push (`name` without "cmd=>"; "backCode" -1 is added unless the body has one). From within a handler it
    /// follows the reply. It is lost while the player is not connected.
    void push(std::string_view name, const Json& body = {});
    /// The same, but ahead of the reply being worked out.
    void pushBeforeReply(std::string_view name, const Json& body = {});
    bool isOnline() const;

    /// Runs whether or not the player is connected by then.
    Timer after(double seconds, std::function<void()> action) { return world_.after(seconds, std::move(action)); }

    /// Tells every feature that listens for this type of fact, at once.
    template <class Fact>
    void emit(const Fact& fact) {
        notify(typeid(Fact), &fact);
    }

    /// A document as every feature contributes to it.
    Json compose(Document document);

private:
    void notify(std::type_index type, const void* fact);

    World& world_;
    std::string id_;
    std::string serverId_;
    TypeMap states_;
};

}  // namespace sandbox
