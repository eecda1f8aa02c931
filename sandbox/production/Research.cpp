#include "sandbox/production/Research.h"

#include "sandbox/production/Strength.h"
#include "sandbox/production/Tables.h"

namespace sandbox {
namespace {

const ResearchTables& tablesOf(const Player& player) {
    return player.table<ProductionTables>().research;
}

std::vector<LabPlayerDataStruct> recordsOf(Player& player) {
    std::vector<LabPlayerDataStruct> records;
    for (const auto& [type, level] : player.state<Research>().levels) {
        records.push_back({.type = type, .level = level, .needTime = tablesOf(player).cost(type, level + 1).NeedTime});
    }
    return records;
}

void startResearch(Player& player) {
    if (!player.isVeteran()) return;
    using enum ResearchType;
    player.state<Research>().levels = {{IronOutput, 8}, {ZombieHp, 7},      {ZombieAttack, 7},  {OilOutput, 6},
                                       {VampireHp, 5},  {VampireAttack, 6}, {CrystalOutput, 6}, {WormHp, 3},
                                       {WormAttack, 4}, {MutantAttack, 2},  {BuildSpeed, 5},    {Storage, 3}};
}

void describeResearch(Player& player, Json& document) {
    document.set(
        "researchData", Json::arrayOf(recordsOf(player), [](const LabPlayerDataStruct& record) {
            return Json::array({record.type, record.level, record.state, record.needTime, record.completeTime});
        }));
}

}  // namespace

int Research::levelOf(ResearchType type) const {
    const auto found = levels.find(type);
    return found == levels.end() ? 0 : found->second;
}

float researchBonus(Player& player, ResearchType type) {
    return tablesOf(player).addition(type, player.state<Research>().levelOf(type));
}

void installResearch(Registry& registry) {
    registry.onNewPlayer(startResearch);
    registry.onPersonalData(describeResearch);
    registry.onFact<BonusesWanted>([](Player& player, const BonusesWanted& wanted) {
        tablesOf(player).addMonsterBonuses(recordsOf(player), wanted.bonuses.attackRates, wanted.bonuses.hpRates);
    });
    registry.cheat("research", [](Player& player, const Json& rows) {
        auto& levels = player.state<Research>().levels = {};
        for (const Json& row : rows.items()) levels[static_cast<ResearchType>(row[0].asInt())] = row[1].asInt();
    });
}

}  // namespace sandbox
