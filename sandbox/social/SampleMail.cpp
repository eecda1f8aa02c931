#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/social/Mailbox.h"
#include "sandbox/world/MapRequests.h"
#include "sandbox/world/MarchReports.h"

namespace sandbox {
namespace {

constexpr Vec2 kWildPoint{301, 300};
constexpr Vec2 kHeldPoint{298, 300};
constexpr Vec2 kRivalBase{302, 301};
constexpr Vec2 kWeakBase{297, 298};

const Letter kWelcome{
    .title = "Welcome, commander",
    .content =
        "The outbreak has taken the cities, and what is left belongs to whoever can hold it.\n\n"
        "Build up your base, breed an army and find yourself an alliance. These supplies should see you through "
        "the first night.",
    .award = "R_Iron=2000+R_Oil=2000+Gold=20"};

/// Oldest first, and more than a page.
const Letter kVeteranMail[] = {
    {kSystemSender, "Shield expired", "Your beginner's shield has run out. Set a defence army.", "", true, 190},
    {"Juniper", "Join us?", "We could use someone with your stomach for worms.", "", true, 171},
    {"Nobody", "Truce", "I have nothing worth taking. Honestly. Please stop looking.", "", true, 150},
    {kSystemSender, "Arena season", "The ladder is settled every two days. Hold your rank.", "", true, 122},
    {"Corbeau", "Iron for oil", "I have more iron than I can store. Interested?", "", true, 99},
    {"Juniper", "Garrison sent", "My zombies are at your gate. Feed them nothing.", "", true, 75},
    {kSystemSender, "Maintenance", "The servers rest for ten minutes on Monday at dawn.", "", true, 52},
    {"Corbeau", "Behind the shield", "Don't waste a march on me this week.", "", true, 31},
    {kSystemSender, "New sightings", "Richer crystal fields have been seen to the east.", "", true, 20},
    {"Scrapjaw", "Nice warehouse", "It would be a shame if something happened to it.", "", false, 7},
    {"Juniper", "Raid at dusk", "Scrapjaw's army is out gathering.\nI take the north road, you the east. Are you in?",
     "", false, 3},
    {kSystemSender, "Supply drop", "A transport plane came down near your base. Its cargo is yours, commander.",
     "R_Iron=5000+Gold=50+Goods_4_1=1", false, 1},
};

/// These fights are long over: they leave a report and change nothing.
void seedReports(Player& player) {
    World& world = player.world();
    const auto siteAt = [&world](Vec2 tile) { return world.state<Atlas>().siteAt(tile).value(); };
    const auto armyOf = [&world](const Party& party) { return wildCombatant(world, armyOfLevel(party.level, 1)); };
    const auto report = [&](ReportType type, Clash clash) {
        clash.result = fight(armyOf(clash.attacker), armyOf(clash.defender), 1);
        if (!clash.result.won) clash.plunder = {};
        reportClash(player, type, clash);
    };
    const Site wild = siteAt(kWildPoint);
    const Site held = siteAt(kHeldPoint);
    const Party me = partyOf(player);
    const Party weakling = partyOf(siteAt(kWeakBase).owner.value());
    const Party bully = partyOf(neighbours(world).front());

    fileScoutReport(player, held);
    fileScoutReport(player, siteAt(kRivalBase));
    reportTurnBack(player, held);
    report(ReportType::Attacked, {me, weakling, held.tile, held.resource, {}, {0, 0, 0, 5400, 0}});
    report(ReportType::Attacked, {me, weakling, kWeakBase, WorldResourceType::None, {}, {8200, 6100, 950, 0, 0}});
    report(ReportType::Attacked, {me,
                                  {"", wild.level, wild.tile},
                                  wild.tile,
                                  wild.resource,
                                  {},
                                  {},
                                  {{"Exp", 120}, {"Goods_1_12", 2}, {"Goods_4_3", 1}}});
    report(ReportType::WasAttacked, {bully, me, me.home, WorldResourceType::None, {}, {12400, 9800, 3100, 640, 0}});
}

}  // namespace

void seedMailbox(Player& player) {
    if (!player.isVeteran()) return deliver(player, kWelcome);
    for (const Letter& letter : kVeteranMail) deliver(player, letter);
    keepCopy(player, "Juniper", {.title = "Count me in", .content = "Where do I sign?", .hoursOld = 168});
    seedReports(player);
}

}  // namespace sandbox
