/*
 * Answers the client's requests about the map: listing an area, scouting a tile and moving the
 * base. All three rely on Atlas for what stands where, and a new player is settled there first so
 * that the base can be found. Scouting and moving check everything that can be refused before they
 * take payment. A scout's findings are built as a document and emitted, and whoever files it hands
 * back the id that goes into the reply.
 */
#include "sandbox/world/MapRequests.h"

#include <fmt/chrono.h>

#include "engine/core/Clock.h"
#include "sandbox/alliance/Alliance.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/production/Strength.h"
#include "sandbox/tasks/Boosts.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/Marches.h"
#include "shell/rules/Text.h"
#include "social/rules/Reports.h"
#include "world/rules/MapRules.h"

namespace sandbox {
namespace {

constexpr int kBadTile = 1;
constexpr int kArmiesOut = 3;
constexpr int kTooLittleInfect = 4;

// The values have no names, so their order is the format. An owner without an alliance gets
// alliance id 0.
Json baseRow(World& world, const Neighbour& owner) {
    const Alliance* alliance = world.state<Alliances>().ofMember(myConvert<int>(owner.id));
    return Json::array({static_cast<int>(owner.tile.x), static_cast<int>(owner.tile.y), MapBuildingType::PlayerBase,
                        owner.name, owner.level, owner.rank, owner.power, owner.isProtected, owner.sex, owner.country,
                        alliance ? alliance->record.id : 0});
}

// Dresses the player up as a Neighbour so that baseRow can serve both real and scripted owners.
// The rank is raised to at least 1, and the army is left unset because a row does not show it.
Neighbour asSeenByOthers(Player& player) {
    const Role& role = player.state<Role>();
    Neighbour seen;
    seen.id = player.id();
    seen.name = role.name;
    seen.sex = role.sex;
    seen.country = role.locale;
    seen.level = role.hero.level;
    seen.rank = std::max(medalRank(player), 1);
    seen.tile = baseTile(player);
    seen.isProtected = player.state<Boosts>().secondsLeft(GainType::Shield) > 0;
    seen.power = battlePower(player);
    return seen;
}

Json describeArea(Player& player, const Json& body) {
    // The centre may lie up to kAreaRadius beyond the far edge. Tiles off the map simply add no
    // row, as siteAt is empty for them.
    const auto centreX = body["xPos"].asIntIn(0, kWorldTiles + kAreaRadius);
    const auto centreY = body["yPos"].asIntIn(0, kWorldTiles + kAreaRadius);
    if (!centreX || !centreY) return refuse(kBadTile);

    const Atlas& atlas = player.world().state<Atlas>();
    Json bases = Json::array();
    Json points = Json::array();
    for (int x = *centreX - kAreaRadius; x <= *centreX + kAreaRadius; ++x) {
        for (int y = *centreY - kAreaRadius; y <= *centreY + kAreaRadius; ++y) {
            const Vec2 tile(x, y);
            // The player's own tile needs its own case, since siteAt returns nothing where a real
            // player's base stands.
            if (tile == baseTile(player)) {
                bases.push(baseRow(player.world(), asSeenByOthers(player)));
            } else if (const auto site = atlas.siteAt(tile); site && site->isBase()) {
                bases.push(baseRow(player.world(), *site->owner));
            } else if (site) {
                points.push(Json::array({x, y, MapBuildingType::ResourcePoint, site->resource, site->level}));
            }
        }
    }
    return {{"hero", bases}, {"resource", points}};
}

Json findingsAtBase(const Site& site) {
    Json loot;
    for (const ResourceType type : kResourceTypes) {
        loot.set(resourceKind(type).amountKey, std::to_string(site.loot.get(type)));
    }
    return {{"reportType", ReportContentType::ScoutedBase}, {"place", site.owner->name}, {"couldRob", loot}};
}

// Fills in the answer in layers: an unheld point first, then the scripted holder, then an
// occupying army. A site read through siteAt has no owner while it is occupied, so the last two do
// not mix there.
Json findingsAtPoint(const Site& site, const Occupation* occupation) {
    Json findings{{"reportType", ReportContentType::ScoutedPoint}, {"place", site.resource}, {"level", site.level},
                  {"createPerHour", site.outputPerHour},           {"defendName", ""},       {"haveGet", 0}};
    if (site.owner) findings.merge({{"defendName", site.owner->name}, {"haveGet", site.holdersHaul()}});
    if (occupation) findings.set("defendName", occupation->name);
    // The function may be empty, and calling it then would throw.
    if (occupation && occupation->gathered) findings.set("haveGet", occupation->gathered());
    return findings;
}

Json scout(Player& player, const Json& body) {
    const Atlas& atlas = player.world().state<Atlas>();
    const auto site = atlas.siteAt(targetTile(body));
    if (!site) return refuse(static_cast<int>(ScoutRefusal::MovedAway));
    // Refusals come before the charge, so a scout that is turned down costs nothing.
    if (site->isBase() && site->owner->isProtected) return refuse(static_cast<int>(ScoutRefusal::Protected));
    const int cost = configTables(player).getFixedCheckSpendData(site->level).spend;
    if (player.state<Wallet>().resources.getInfect() < cost) return refuse(kTooLittleInfect);
    // The client deducts nothing for a scout by itself.
    pushResources(player, {0, 0, 0, 0, -cost});

    return fileScoutReport(player, *site);
}

Json relocate(Player& player, const Json& body) {
    const Vec2 tile = targetTile(body);
    if (!player.world().state<Atlas>().isFree(tile)) return refuse(kBadTile);
    // Return legs are timed from wherever the base stands when they begin, so moving it with
    // armies out would change their way home.
    if (!player.state<Marches>().all().empty()) return refuse(kArmiesOut);
    // Paying comes last because it takes the gems or goods at once; a refusal after it would lose
    // them.
    const bool paid = body["useGold"].asBool() ? payGems(player, kRelocationGems)
                                               : payGoods(player, kRelocationGoodsType, kRelocationGoodsCode);
    if (!paid) return refuse(kCannotAfford);
    moveBase(player, tile);
    return {};
}

}  // namespace

Json fileScoutReport(Player& player, const Site& site) {
    const Atlas& atlas = player.world().state<Atlas>();
    // The occupation is looked up again because a Site carries the occupier's army but not the
    // name or the haul.
    Json report = site.isBase() ? findingsAtBase(site) : findingsAtPoint(site, atlas.occupationAt(site.tile));
    report.merge({{"placeX", static_cast<int>(site.tile.x)},
                  {"placeY", static_cast<int>(site.tile.y)},
                  {"terrain", site.terrain},
                  {"time", fmt::format("{:%Y-%m-%d %H:%M:%S}",
                                       engine::Clock::localTime(static_cast<std::int64_t>(player.now())))},
                  {"army", armyFormJson(site.army)}});
    const std::string target =
        site.isBase() ? "Hero_" + site.owner->name : "Resource_" + std::to_string(static_cast<int>(site.resource));
    const Json title{{"type", ReportType::Scout}, {"target", target}};
    int id = 0;
    // The event holds references to these locals, so a listener has to copy what it keeps and set
    // the id before emit returns. Without a listener that sets it, the id stays 0.
    player.emit(Scouted{title, report, id});
    return {{"id", id}, {"title", title}, {"report", report}};
}

void installMapRequests(Registry& registry) {
    registry.onNewPlayer([](Player& player) { player.world().state<Atlas>().settle(player); });
    registry.on(SocketRequestType::WorldMapRegion, describeArea);
    registry.on(SocketRequestType::CheckTarget, scout);
    registry.on(SocketRequestType::MoveBase, relocate);
}

}  // namespace sandbox
