/*
 * Cures wounded monsters for gold or infect. The stacks are picked, priced together and paid for
 * in one sum, and only then cured, so a refusal leaves the pool as it was.
 */
#include "sandbox/production/Cures.h"

#include "production/rules/ProductionRules.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Tables.h"

namespace sandbox {
namespace {

constexpr int kNobodyWounded = 1;

Json repairMonster(Player& player, const Json& body) {
    const int type = body["type"].asInt();
    const int level = body["level"].asInt();
    // Type 0 with level 0 asks for all the wounded; otherwise a stack must match both.
    const bool all = type == 0 && level == 0;
    MonsterPool& pool = player.state<MonsterPool>();
    // A copy, so that dropping rows below takes nothing out of the pool.
    std::vector<PlayerMonsterStruct> patients = pool.stacks();
    std::erase_if(patients, [&](const auto& stack) { return stack.wounded <= 0 || !(all || stack.is(type, level)); });
    if (patients.empty()) return refuse(kNobodyWounded);

    const bool useGold = body["useGold"].asBool();
    std::int64_t price = 0;
    for (const PlayerMonsterStruct& stack : patients) {
        const auto& monster = findMonster(player.table<ProductionTables>().monsters, stack.type, stack.level);
        price += useGold ? cureGold(monster, stack.wounded) : cureInfect(monster, stack.wounded);
    }
    if (!pay(player, {{useGold ? "Gold" : "R_Infect", price}})) return refuse(kCannotAfford);

    for (const PlayerMonsterStruct& stack : patients) pool.cure(stack.type, stack.level);
    // The member's name tells the client which currency the price was in.
    return {{useGold ? "spendGold" : "spendInfect", price}};
}

}  // namespace

void installCures(Registry& registry) {
    registry.on(SocketRequestType::RepairMonster, repairMonster);
}

}  // namespace sandbox
