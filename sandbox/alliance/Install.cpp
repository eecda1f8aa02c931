/*
 * Puts the parts of the alliance feature together and resets the player's and the alliance's daily
 * records when a new day starts.
 */
#include "sandbox/Features.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/alliance/Scripted.h"

namespace sandbox {
namespace {

void startNewDay(Player& player) {
    player.state<PersonalRecord>().today = {};
    Alliance* alliance = allianceOf(player);
    if (!alliance) return;
    // Every real member comes here; the first one turns the day for the whole alliance.
    for (const Member& member : alliance->members) {
        const Player* real = realPlayer(player.world(), member.id);
        // For every other player the loop returns at the first real member, so the alliance's day
        // turns once however many real members it has.
        if (real == &player) alliance->startNewDay();
        if (real) return;
    }
}

}  // namespace

void installAlliance(Registry& registry) {
    registry.onNewPlayer([](Player& player) {
        if (player.isVeteran()) seatVeteran(player);
    });
    registry.onNewDay(startNewDay);
    installJoining(registry);
    installDuties(registry);
    installActivity(registry);
    installTechnologies(registry);
    installAllianceShop(registry);
    installDungeon(registry);
    installGarrisons(registry);
}

}  // namespace sandbox
