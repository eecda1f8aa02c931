/*
 * Turns the outcome of a map fight, or of a march that turned back, into the document that the
 * report viewer shows. Both sides are described as a Party, whether real player, scripted player
 * or wild monsters, and an empty name marks the last. The finished document leaves as a
 * ReportWritten event; nothing is stored here. The small helpers for medals, genes and amounts are
 * shared with other code.
 */
#include "sandbox/world/MarchReports.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "sandbox/base/Role.h"
#include "sandbox/commander/GeneStock.h"
#include "sandbox/production/Tables.h"
#include "social/rules/Reports.h"

namespace sandbox {
namespace {

// A held point is filed under its holder's name; the resource form is used only where there is no
// name.
std::string targetCode(const std::string& playerName, WorldResourceType resource) {
    return playerName.empty() ? fmt::format("Resource_{}", static_cast<int>(resource)) : "Hero_" + playerName;
}

// A side earns medals for what the other side lost, which is why both casualties are passed. Wild
// monsters earn none.
Json sideJson(World& world, const Party& party, TerrainType terrain, const Casualties& own, const Casualties& foe) {
    return {{"name", party.name},
            {"level", party.level},
            {"x", static_cast<int>(party.home.x)},
            {"y", static_cast<int>(party.home.y)},
            {"terrain", terrain},
            {"loseArmy", armyFormJson(own.lost)},
            {"medals", party.name.empty() ? 0 : medalsFor(world, foe.lost)},
            {"gene", geneCounts(party.genes)}};
}

}  // namespace

Party partyOf(Player& player) {
    return {player.state<Role>().name, heroLevel(player), baseTile(player), player.state<GeneStock>().equipped()};
}

// The genes stay empty, so reports show 0 of each quality for scripted players.
Party partyOf(const Neighbour& neighbour) {
    return {neighbour.name, neighbour.level, neighbour.tile};
}

// Medals count per monster, not per stack: 20 killed of a kind worth 3 add 60.
int medalsFor(World& world, const ArmyForm& killed) {
    int medals = 0;
    for (const MonsterStruct& stack : killed) {
        medals +=
            findMonster(world.table<ProductionTables>().monsters, stack.type, stack.level).provideMedals * stack.count;
    }
    return medals;
}

// The result's "mine" is the attacker's side even when the player was the defender, so only the
// type tells the two cases apart.
void reportClash(Player& player, ReportType type, const Clash& clash) {
    const FightResult& result = clash.result;
    const bool atBase = clash.resource == WorldResourceType::None;
    const TerrainType terrain = atBase ? TerrainType::City : getTerrainByResourceType(clash.resource);
    Json content{{"attack", sideJson(player.world(), clash.attacker, TerrainType::City, result.mine, result.enemy)},
                 {"defend", sideJson(player.world(), clash.defender, terrain, result.enemy, result.mine)},
                 {"place", clash.defender.name},
                 {"placeX", static_cast<int>(clash.tile.x)},
                 {"placeY", static_cast<int>(clash.tile.y)},
                 {"time", fmt::format("{:%Y-%m-%d %H:%M:%S}",
                                      engine::Clock::localTime(static_cast<std::int64_t>(player.now())))},
                 {"win", (result.won ? clash.attacker : clash.defender).name},
                 {"process", result.document.toJson()}};
    // The base case must come first, since a base has no resource to name in the other two forms.
    if (atBase) {
        content.merge({{"reportType", ReportContentType::Base}, {"robResource", amountsJson(clash.plunder)}});
    } else if (clash.defender.name.empty()) {
        content.merge(
            {{"reportType", ReportContentType::WildPoint}, {"place", clash.resource}, {"award", clash.award}});
        // The name is set only now because sideJson needed it empty to give the monsters no
        // medals.
        content.edit("defend").set("name", clash.resource);
    } else {
        content.merge({{"reportType", ReportContentType::HeldPoint},
                       {"targetCode", clash.resource},
                       {"getResource", clash.plunder.get(static_cast<ResourceType>(clash.resource))}});
    }
    // The report is filed under the opponent: the defender if the player attacked, otherwise the
    // attacker.
    const Party& other = type == ReportType::Attacked ? clash.defender : clash.attacker;
    player.emit(ReportWritten{type, targetCode(other.name, clash.resource), std::move(content)});
}

void reportTurnBack(Player& player, const Site& point) {
    const Json content{{"reportType", ReportContentType::ReturnNotice},
                       {"backType", ReturnNoticeType::PointTaken},
                       {"positionX", static_cast<int>(point.tile.x)},
                       {"positionY", static_cast<int>(point.tile.y)},
                       {"code", point.resource},
                       {"level", point.level}};
    player.emit(ReportWritten{ReportType::Returned, targetCode("", point.resource), content});
}

// Each of the three qualities gets an entry, even when its count is 0.
Json geneCounts(const std::vector<GeneStruct>& genes) {
    Json counts;
    for (const int quality : {1, 2, 3}) {
        counts.set(std::to_string(quality), std::ranges::count(genes, quality, &GeneStruct::quality));
    }
    return counts;
}

Json amountsJson(const ResourcesData& amounts) {
    Json texts;
    for (const ResourceKind& kind : kResourceKinds) texts.set(kind.amountKey, std::to_string(amounts.get(kind.type)));
    return texts;
}

}  // namespace sandbox
