#pragma once

#include <vector>

#include "engine/core/Arrivals.h"
#include "engine/core/Random.h"
#include "tests/driver/Hand.h"

namespace driver {

/// Stands between the servers and the game. It lets everything pass, but for the one kind of message that it has been
/// set upon: of that it delivers mutant after mutant to whoever was waiting for it, with frames played in between.
class HostileServer {
public:
    struct Plan {
        /// The name of a reply or push; for a web request, the last part of its path.
        std::string victim;
        /// The number of mutants, of which two thirds go to the open screen.
        int mutants = 0;
        /// How many messages of that name are let through first.
        int spared = 0;
    };

    /// With `verbose` it prints the name of every message, and every mutant before delivering it.
    HostileServer(Stage& stage, Hand& hand, engine::Random& random, bool verbose);
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;
    ~HostileServer();

    void arm(Plan plan) { plan_ = std::move(plan); }
    /// The command that carries the plan on after a restart; empty once it has struck.
    std::optional<std::string> unusedOrder() const;
    /// The next message of the game server never arrives.
    void loseNextMessage() { losesNext_ = true; }

    /// Closes the screens, delivers the remaining mutants to what is left of them, and prints the figures.
    Problem finish();

private:
    void intercept(engine::Arrival arrival);
    void releaseHeld();
    void strike(const engine::Arrival& arrival);
    /// Returns how many it could deliver before the game hung up.
    int deliverMutants(const engine::Arrival& arrival, int count);

    Stage& stage_;
    Hand& hand_;
    engine::Random& random_;
    bool verbose_;
    Plan plan_;
    /// A victim and what has come after it, until the frame is over.
    std::vector<engine::Arrival> held_;
    std::optional<engine::Arrival> firstVictim_;
    bool losesNext_ = false;
    bool striking_ = false;
    int whileOpen_ = 0;
};

}  // namespace driver
