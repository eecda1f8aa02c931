/*
 * Carries a raid from its launch to the blow. `launch` books it in `Raids` with a timer and warns
 * the client; the timer calls `arrive`, which takes it out again and either fights, at the base or
 * at a resource point, or calls it off. Both fights go through `clashOf` and `announce`, and a
 * raid that is called off ends with the same push as a fought one, only without a result. If the
 * base moves, `evade` ends the raids on it early.
 */
#include "sandbox/world/Raids.h"

#include <algorithm>

#include "base/rules/Economy.h"
#include "sandbox/Facts.h"
#include "sandbox/alliance/Guests.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Research.h"
#include "sandbox/production/Strength.h"
#include "sandbox/production/Tables.h"
#include "sandbox/tasks/Boosts.h"
#include "sandbox/world/BaseDefence.h"
#include "sandbox/world/Marches.h"
#include "world/rules/MarchPlan.h"

namespace sandbox {
namespace {

/// The blow falls a moment after the client's countdown has run out, as it would over a real network.
constexpr int kLagSeconds = 1;

// The value itself goes to the client as the raid's type, so the order matters: `Base` is one more
// than the resource point's constant.
enum class Aim { ResourcePoint = BeAttackInfoStruct::kOnResourcePoint, Base };

// The attacker is not owned: it points into the world's cast.
struct Raid {
    int id;
    const Neighbour* attacker;
    Aim aim;
    Vec2 tile;
    Timer arrival{};
};

struct Raids {
    std::map<int, Raid> underWay;
    int lastId = 0;
};

/// What the warehouse does not protect.
ResourcesData exposedStock(Player& player) {
    const std::int64_t safe =
        warehouseProtection(configTables(player), player.state<Base>().values(),
                            researchBonus(player, ResearchType::Storage), player.state<Role>().vip.level);
    ResourcesData exposed;
    for (const ResourceType type : kResourceTypes) {
        // The same protection applies to each resource by itself: with 300 protected, a stock of
        // 500 exposes 200 and a stock of 200 exposes nothing, not -100.
        exposed.set(type, std::max<std::int64_t>(player.state<Wallet>().resources.get(type) - safe, 0));
    }
    return exposed;
}

// The raiders are the first side of the fight. In the result `won` and `mine` are therefore
// theirs, and `enemy` is the player's side; the code below turns this round wherever it speaks to
// the player.
Clash clashOf(Player& player, const Raid& raid, const ArmyForm& defenders) {
    const Combatant raiders{raid.attacker->army, plainStrength(player.world())};
    return {.attacker = partyOf(*raid.attacker),
            .defender = partyOf(player),
            .tile = raid.tile,
            .result = fight(raiders, combatantOf(player, defenders), raid.id)};
}

/// Tells the client, the other features and the mailbox how a defence went.
void announce(Player& player, const Raid& raid, const Clash& clash, Json outcome) {
    const FightResult& result = clash.result;
    // From the player's view: `win` is 1 when the raiders lost, `loseMonster` holds the defenders'
    // losses, and the medals are counted from the raiders' losses. `loseMine` is true unless the
    // outcome says otherwise, as it does when a guest defended.
    player.push("defendResourceEnd",
                outcome.merge({{"id", raid.id},
                               {"win", result.won ? 0 : 1},
                               {"loseMine", outcome["loseMine"].asBool(true)},
                               {"loseMonster", armyFormJson(result.enemy.lost)},
                               {"award", grant(player, {{"Medals", medalsFor(player.world(), result.mine.lost)}})}}));
    player.emit(FightEnded{FightEnded::Kind::Defence, !result.won});
    reportClash(player, ReportType::WasAttacked, clash);
    reportBattlePower(player);
}

void strikeBase(Player& player, const Raid& raid) {
    MonsterPool& pool = player.state<MonsterPool>();
    // A guest who defends fights instead of the player's own army, whose monsters then stay out of
    // the losses. Without one, the army set for defence is cut down to what the pool still owns.
    const Guest* guard = player.state<Guests>().defender();
    Clash clash =
        clashOf(player, raid, guard ? guard->army : limitedToOwned(player.state<BaseDefence>().army, pool.stacks()));
    Json outcome;
    if (guard) {
        // The guard's id is read before `sufferAttack`, which may change the guests that `guard`
        // points into.
        outcome = {{"garrisionId", guard->id}, {"loseMine", false}};
        player.state<Guests>().sufferAttack(clash.result.enemy.survivors, clash.result.won);
    } else if (pool.take(clash.result.enemy.lost)) {
        pool.addWounded(clash.result.enemy.lost);
    }
    if (clash.result.won) {
        // Only the raiders who survived carry anything, and without a load technology. If 100 of
        // one resource and 300 of another are exposed and they can carry 200, they take 50 and
        // 150.
        const auto capacity = armyLoad(clash.result.mine.survivors, player.table<ProductionTables>().monsters, 0);
        clash.plunder = carriedOff(exposedStock(player), capacity);
        player.state<Wallet>().resources -= clash.plunder;
    }
    announce(player, raid, clash, outcome.set("loseResource", amountsJson(clash.plunder)));
}

void strikePoint(Player& player, const Raid& raid, const March& holder) {
    // The id and the resource are copied first: a beaten march is gone after `sufferAttack`, and
    // `holder` with it.
    const int id = holder.id;
    Clash clash = clashOf(player, raid, holder.army);
    clash.resource = holder.target.resource;
    clash.plunder = player.state<Marches>().sufferAttack(id, clash.result.enemy, clash.result.won);
    announce(player, raid, clash, {{"garrisionId", id}});
}

void callOff(Player& player, const Raid& raid) {
    player.push("defendResourceEnd", {{"id", raid.id}});
}

void arrive(Player& player, int id) {
    // The id must still be under way, since the extracted node is used unchecked; this is why
    // `evade` cancels the timer of a raid that it drops.
    const Raid raid = player.state<Raids>().underWay.extract(id).mapped();
    if (raid.aim == Aim::Base) {
        // The shield counts at the moment of arrival, so one raised while the raiders are on their
        // way still turns them back. It does not cover resource points.
        return player.state<Boosts>().secondsLeft(GainType::Shield) > 0 ? callOff(player, raid)
                                                                        : strikeBase(player, raid);
    }
    // Whoever gathers there now is struck, even if the army arrived after the launch; an empty
    // point ends the raid without a fight.
    const March* holder = player.state<Marches>().gatheringAt(raid.tile);
    holder ? strikePoint(player, raid, *holder) : callOff(player, raid);
}

void launch(Player& player, const Json& order) {
    const Neighbour* attacker = findNeighbour(player.world(), order["by"].asString("Scrapjaw"));
    if (!attacker) return;
    // An order without `targetX` means the base. An attacker who is not named is Scrapjaw, while
    // an unknown name sends nobody.
    const Aim aim = order.has("targetX") ? Aim::ResourcePoint : Aim::Base;
    const Vec2 tile = aim == Aim::Base ? baseTile(player) : targetTile(order);
    const int seconds = order["seconds"].asInt(marchSeconds(attacker->tile, tile, {}));

    Raids& raids = player.state<Raids>();
    const int id = ++raids.lastId;
    // The timer captures the id and not the raid, which is looked up when it fires. With 60
    // seconds the client is told 60 and the blow falls after 61.
    raids.underWay.emplace(
        id, Raid{id, attacker, aim, tile, player.after(seconds + kLagSeconds, [&player, id] { arrive(player, id); })});
    player.push("beAttackMsg", {{"id", id},
                                {"type", aim},
                                {"attackerName", attacker->name},
                                {"x", static_cast<int>(tile.x)},
                                {"y", static_cast<int>(tile.y)},
                                {"time", seconds}});
}

void evade(Player& player, const BaseMoved&) {
    std::map<int, Raid>& raids = player.state<Raids>().underWay;
    for (auto& [id, raid] : raids) {
        if (raid.aim != Aim::Base) continue;
        raid.arrival.cancel();
        callOff(player, raid);
    }
    // Erased in a second pass, because erasing inside the loop would invalidate its iterator.
    // Raids on resource points go on.
    std::erase_if(raids, [](const auto& entry) { return entry.second.aim == Aim::Base; });
}

void describeRaids(Player& player, Json& data) {
    data.set("beAttack", Json::arrayOf(player.state<Raids>().underWay, [](const auto& entry) {
                 const Raid& raid = entry.second;
                 // The lag is taken off again, so a client that logs in midway sees the same
                 // countdown as one that got the push.
                 return Json::array({raid.id, raid.aim, raid.attacker->name, static_cast<int>(raid.tile.x),
                                     static_cast<int>(raid.tile.y), raid.arrival.remaining() - kLagSeconds});
             }));
}

}  // namespace

void installRaids(Registry& registry) {
    registry.cheat("raid", launch);
    registry.onFact<BaseMoved>(evade);
    registry.onPersonalData(describeRaids);
}

}  // namespace sandbox
