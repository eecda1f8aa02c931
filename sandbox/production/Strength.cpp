/*
 * Works out a player's battle power and pushes it when it differs from the figures last sent.
 * strengthOf collects bonuses by emitting a fact, and battlePower sums the strongest army built on
 * them. The personal data handler stores the first figures, against which reportBattlePower later
 * compares.
 */
#include "sandbox/production/Strength.h"

#include "base/rules/Saturate.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Role.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Tables.h"

namespace sandbox {
namespace {

/// What the client was last told; null before its first personal data.
struct ReportedPower {
    Json figures;
};

Json figuresOf(Player& player) {
    return {{"battlePower", battlePower(player)}, {"maxArmyNum", slotCapacity(player)}};
}

template <class... Facts>
void reportAfter(Registry& registry) {
    (registry.onFact<Facts>([](Player& player, const Facts&) { reportBattlePower(player); }), ...);
}

}  // namespace

Strength strengthOf(Player& player) {
    Strength strength{player.table<ProductionTables>().monsters, {}, slotCapacity(player)};
    // The fact holds a reference to this local, so listeners have to add their share during the
    // emit.
    player.emit(BonusesWanted{strength.bonuses});
    if (const MedalsConfig rank = configTables(player).getFixedMedalsData(medalRank(player)); rank.level > 0) {
        strength.bonuses.addMedals(rank.proAtk, rank.proHp);
    }
    return strength;
}

int battlePower(Player& player) {
    double power = 0;
    for (const monsterAtkMax& slot : strongestArmy(player.state<MonsterPool>().stacks(), strengthOf(player))) {
        power += slot.power;
    }
    return truncateTo<int>(power);
}

void reportBattlePower(Player& player) {
    Json& reported = player.state<ReportedPower>().figures;
    // Before the personal data has gone out there is nothing to compare with, so no push is made.
    if (reported.isNull()) return;
    if (Json figures = figuresOf(player); figures != reported) {
        reported = std::move(figures);
        player.push("updateBattlePower", reported);
    }
}

void installStrength(Registry& registry) {
    registry.onPersonalData([](Player& player, Json& document) {
        // The same figures are stored and sent, which keeps the next comparison true.
        document.merge(player.state<ReportedPower>().figures = figuresOf(player));
    });
    reportAfter<RequestServed, MonstersBred, MonstersUpgraded, ResearchFinished>(registry);
}

}  // namespace sandbox
