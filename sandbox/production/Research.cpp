/*
 * Keeps the level of each research and tells what it is worth. Levels and orders are stored apart:
 * `recordsOf` joins them, and both the login data and the monster bonuses are built from its
 * records. A delivered order raises a level from outside, while veterans and a cheat get theirs
 * set outright.
 */
#include "sandbox/production/Research.h"

#include "sandbox/production/OrderQueue.h"
#include "sandbox/production/Strength.h"
#include "sandbox/production/Tables.h"

namespace sandbox {
namespace {

const ResearchTables& tablesOf(const Player& player) {
    return player.table<ProductionTables>().research;
}

std::vector<LabPlayerDataStruct> recordsOf(Player& player) {
    const OrderQueue& queue = player.state<Queues>().research;
    std::vector<LabPlayerDataStruct> records;
    // Only types listed in `levels` get a record, so an order whose type is missing there would go
    // unseen.
    for (const auto& [type, level] : player.state<Research>().levels) {
        LabPlayerDataStruct record{type, level};
        if (const Order* order = queue.find(static_cast<int>(type))) {
            record.state = queue.isRunning(*order) ? ResearchState::Running : ResearchState::Queued;
            // Counts the orders ahead as well, while `needTime` is the order's own whole time.
            record.completeTime = queue.secondsUntil(*order);
            record.needTime = order->seconds;
        } else {
            // With no order, the time is that of the next level: at level 3, the time to reach 4.
            record.needTime = tablesOf(player).cost(type, level + 1).NeedTime;
        }
        records.push_back(record);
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
    // A type without an entry is at level 0. Asking adds no entry, which would show up as a
    // record.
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
        // Starts from nothing, so types without a row fall back to level 0. The queue is left
        // alone.
        auto& levels = player.state<Research>().levels = {};
        for (const Json& row : rows.items()) levels[static_cast<ResearchType>(row[0].asInt())] = row[1].asInt();
    });
}

}  // namespace sandbox
