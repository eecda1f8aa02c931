#pragma once

#include <map>

#include "sandbox/Player.h"
#include "sandbox/world/Neighbours.h"

namespace sandbox {

/// An ally's garrison, in the player's base or on its way there.
struct Guest {
    int id = 0;
    std::string sender;
    ArmyForm army{};
    int power = 0;
    Timer arrival{};
};

/// The garrisons that scripted allies have sent: `player.state<Guests>()`. One at most defends the base, in place of
/// the player's own army.
class Guests {
public:
    explicit Guests(Player& player) : player_(player) {}

    /// Null while none is chosen.
    const Guest* defender() const;
    /// As the personal data have them.
    Json rows() const;

    /// Sets out, unless that ally has a garrison here already.
    void sendFrom(const Neighbour& ally, int seconds);
    /// These two are false, and do nothing, unless that garrison has arrived.
    bool choose(int id, bool chosen);
    bool dismiss(int id);
    void sendAllHome();
    /// Books a fight of the defender, which is no more if it was beaten.
    void sufferAttack(const ArmyForm& survivors, bool beaten);

private:
    bool isHere(int id) const;
    void arrive(int id);

    Player& player_;
    std::map<int, Guest> guests_;
    int defenderId_ = 0;
    /// Well clear of the player's own marches, since one request recalls both kinds.
    int lastId_ = 1000;
};

}  // namespace sandbox
