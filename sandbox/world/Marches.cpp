/*
 * Runs a player's armies on the map from setting out to coming home. Each march lives in marches_
 * and moves through Marching, Staying and Returning; startLeg sets the state and a timer whose end
 * calls the next step. On arrival the march fights, turns back or, as a garrison, stays. A win at
 * a point usually leads to gathering, during which Atlas holds an occupation that reads the haul
 * from the march itself. Monsters leave the pool at departure and come back as wounded or, with
 * the cargo, at the end.
 */
#include "sandbox/world/Marches.h"

#include <algorithm>
#include <cmath>

#include "base/rules/Jobs.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Energy.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/battle/PlayerArmy.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/Research.h"
#include "sandbox/production/Strength.h"
#include "sandbox/production/Tables.h"
#include "sandbox/tasks/Boosts.h"
#include "sandbox/world/BaseDefence.h"
#include "world/rules/MarchPlan.h"

namespace sandbox {
namespace {

// Also the answer when the march exists but is in the wrong state for the request.
constexpr int kNoSuchMarch = 1;
constexpr int kTargetShielded = 3;
constexpr int kAlreadyThere = 4;
constexpr int kNoTarget = 5;
constexpr int kCannotSetOut = 6;

constexpr double kHour = 3600;
constexpr int kExpPerPointLevel = 20;

// Listeners add their share through the reference while emit runs; with no listener the defaults
// stand.
MarchBonuses bonusesOf(Player& player) {
    MarchBonuses bonuses;
    player.emit(MarchBonusesWanted{bonuses});
    return bonuses;
}

std::int64_t totalOf(const ResourcesData& amounts) {
    std::int64_t total = 0;
    for (const ResourceType type : kResourceTypes) total += amounts.get(type);
    return total;
}

ResourcesData yieldOf(const Site& point, std::int64_t amount) {
    ResourcesData yield;
    yield.set(static_cast<ResourceType>(point.resource), amount);
    return yield;
}

// A garrison also stays at its target but gathers nothing, so the type has to be checked too.
bool isGathering(const March& march) {
    return march.state == MarchState::Staying && march.type == MarchType::ResourcePoint;
}

/// The cargo, with what has been gathered until now.
ResourcesData haulOf(const March& march) {
    if (!isGathering(march)) return march.cargo;
    const std::int64_t brought = totalOf(march.cargo);
    // Only the room that the cargo leaves is filled on this leg: with a load of 1000 and 200
    // brought from the fight, 800 are left to gather. Cargo at a point is all of one resource, so
    // adding it up loses nothing.
    return yieldOf(march.target,
                   brought + gatheredSoFar(march.leg.remaining(), march.legSeconds, march.load - brought));
}

// A point offers only what its scripted holder has gathered; where wild monsters guard it, that is
// 0.
ResourcesData spoilsAt(const Site& site) {
    if (site.isBase()) return site.loot;
    return yieldOf(site, site.holdersHaul());
}

/// The members that name a march's target.
Json targetJson(const March& march) {
    const Site& target = march.target;
    Json members{{"id", march.id}, {"type", march.type}, {"level", target.level}, {"load", march.load}};
    if (target.isBase()) return members.set("name", target.owner->name);
    return members.merge(
        {{"code", target.resource}, {"x", static_cast<int>(target.tile.x)}, {"y", static_cast<int>(target.tile.y)}});
}

Json loginRow(const March& march) {
    // The gathering leg was timed for the room left after the fight, so its full length has to be
    // worked out from the cargo and the load as well.
    const int total =
        isGathering(march) ? gatheringLegSeconds(march.legSeconds, totalOf(march.cargo), march.load) : march.legSeconds;
    return targetJson(march).merge({{"state", march.state},
                                    {"remainTime", march.leg.remaining()},
                                    {"totalTime", total},
                                    {"army", armyFormJson(march.army)}});
}

}  // namespace

// Scales all five amounts by the same share. With 21000, 16800, 12600, 8400 and 4200 in stock,
// 63000 in all, a capacity of 31500 takes half of each. Fractions are dropped so that rounding
// cannot overfill the army, and an empty stock returns early, before the division.
ResourcesData carriedOff(const ResourcesData& stock, std::int64_t capacity) {
    const std::int64_t total = totalOf(stock);
    if (total <= capacity) return stock;
    const double share = static_cast<double>(capacity) / static_cast<double>(total);
    ResourcesData taken;
    for (const ResourceType type : kResourceTypes) {
        taken.set(type, static_cast<std::int64_t>(static_cast<double>(stock.get(type)) * share));
    }
    return taken;
}

// Looks only through this player's marches; the pointer holds until that march is erased.
const March* Marches::gatheringAt(Vec2 tile) const {
    for (const auto& [id, march] : marches_) {
        if (isGathering(march) && march.target.tile == tile) return &march;
    }
    return nullptr;
}

int Marches::secondsTo(Vec2 tile) const {
    return marchSeconds(baseTile(player_), tile,
                        {.vipRate = vipPrivileges(player_).proResourcePro,
                         .boosted = bonusesOf(player_).speedBoosted,
                         .researchLevel = player_.state<Research>().levelOf(ResearchType::MarchSpeed)});
}

std::int64_t Marches::capacityOf(const ArmyForm& army) const {
    return armyLoad(army, player_.table<ProductionTables>().monsters, bonusesOf(player_).loadTechLevel);
}

// Requests

Json Marches::attack(const Json& body) {
    const auto site = player_.world().state<Atlas>().siteAt(targetTile(body));
    if (!site) return refuse(kNoTarget);
    // The client drops its shield as it sends, whatever the answer.
    if (site->isBase()) player_.state<Boosts>().end(GainType::Shield);
    if (site->isBase() && site->owner->isProtected) return refuse(kTargetShielded);
    if (gatheringAt(site->tile)) return refuse(kAlreadyThere);
    // Garrisons are kept in marches_ too, so they use up part of this limit.
    if (player_.state<Energy>().points() <= 0 || std::ssize(marches_) >= vipPrivileges(player_).missionNum) {
        return refuse(kCannotSetOut);
    }
    return depart(site->isBase() ? MarchType::PlayerBase : MarchType::ResourcePoint, *site, body);
}

Json Marches::sendGarrison(const Json& body) {
    const auto site = player_.world().state<Atlas>().siteAt(targetTile(body));
    if (!site || !site->isBase()) return refuse(kNoTarget);
    return depart(MarchType::Garrison, *site, body);
}

Json Marches::depart(MarchType type, const Site& target, const Json& body) {
    const ArmyForm army = readArmyForm(body["mineMonster"]);
    // The order matters: take removes the monsters from the pool, so it runs only once the army is
    // known to be allowed. From there on nothing is refused.
    if (!canField(player_, army) || !player_.state<MonsterPool>().take(army)) {
        return refuse(kBadArmy);
    }
    const int id = ++lastId_;
    March& march = marches_[id] = {.id = id,
                                   .type = type,
                                   .target = target,
                                   .army = army,
                                   .backDirectly = body["backDirectly"].asBool(),
                                   .load = capacityOf(army)};
    // This sets legSeconds, which the reply below reads.
    startLeg(march, MarchState::Marching, secondsTo(target.tile), &Marches::arrive);
    return targetJson(march).set("needTime", march.legSeconds);
}

Json Marches::recall(int id) {
    const auto found = marches_.find(id);
    if (found != marches_.end()) {
        // Only a march that stays can be recalled; one on the road in either direction is refused.
        return found->second.state == MarchState::Staying ? turnHome(found->second) : refuse(kNoSuchMarch);
    }
    bool dismissed = false;
    // The id may belong to a garrison kept elsewhere. A listener that dismisses it sets the flag
    // before emit returns.
    player_.emit(GarrisonDismissed{id, dismissed});
    return dismissed ? Json{{"id", id}} : refuse(kNoSuchMarch);
}

Json Marches::hurry(int id, MarchState state) {
    const auto found = marches_.find(id);
    // The state must match the request, so that asking to speed up the way out cannot finish a
    // return.
    if (found == marches_.end() || found->second.state != state) return refuse(kNoSuchMarch);
    // A copy, since the march may end with its leg.
    Timer leg = found->second.leg;
    // The price depends on the time left, so it is worked out before the leg is finished.
    const int price = finishNowPrice(leg.remaining());
    if (!payGems(player_, price)) return refuse(kCannotAfford);
    leg.finishNow();
    return {{"spendGold", price}};
}

// The legs

void Marches::startLeg(March& march, MarchState state, int seconds, void (Marches::*onEnd)(March&)) {
    // Without this the old timer could still fire, for example finishing the gathering of a march
    // already recalled.
    march.leg.cancel();
    march.state = state;
    march.legSeconds = seconds;
    // The callback keeps a reference to the march, so the march must stay at its address in
    // marches_ until the leg ends or is cancelled.
    march.leg = player_.after(seconds, [this, &march, onEnd] { (this->*onEnd)(march); });
}

void Marches::arrive(March& march) {
    if (march.type == MarchType::Garrison) {
        march.state = MarchState::Staying;
        return player_.push("garrisonArrival", {{"id", march.id}});
    }
    const Atlas& atlas = player_.world().state<Atlas>();
    // The site is read afresh because it may have changed on the way, through other attacks or by
    // healing. The copy from departure serves only if nothing stands there now.
    const Site site = atlas.siteAt(march.target.tile).value_or(march.target);
    if (!atlas.occupationAt(site.tile)) return assault(march, site);
    // The march is still in the Marching state here, so turnHome leaves the other army's
    // occupation in place.
    player_.push("missionDirectBack", turnHome(march));
    reportTurnBack(player_, site);
}

void Marches::assault(March& march, const Site& site) {
    World& world = player_.world();
    Clash clash{.attacker = partyOf(player_),
                .defender = site.owner ? partyOf(*site.owner) : Party{"", site.level, site.tile},
                .tile = site.tile,
                .resource = site.resource,
                .result = fight(combatantOf(player_, march.army), {site.army, plainStrength(world)}, march.id)};
    Casualties& casualties = clash.result.mine;
    const bool won = clash.result.won;
    // The client keeps nothing of a beaten army, not even those who outlasted the rounds.
    if (!won) casualties = {.lost = march.army, .survivors = {}};
    player_.state<MonsterPool>().addWounded(casualties.lost);
    march.army = casualties.survivors;
    // Survivors carry less than the army that set out, so the load is worked out again before any
    // spoils are measured against it.
    march.load = capacityOf(march.army);

    if (won) march.cargo = clash.plunder = carriedOff(spoilsAt(site), march.load);
    // Beating wild monsters at level 7 gives 20 * 7 = 140 experience; a scripted holder gives
    // none.
    if (won && !site.owner) clash.award = {{"Exp", kExpPerPointLevel * site.level}};
    // Recorded after a defeat as well, with no plunder, so that the defenders' losses last until
    // the site heals.
    world.state<Atlas>().recordAttack(site.tile, clash.result.enemy.survivors, clash.plunder);

    // Medals go into a copy: they are granted, but the award in the report shows only the
    // experience.
    const Json award = Json(clash.award).set("Medals", medalsFor(world, clash.result.enemy.lost));
    Json outcome{
        {"id", march.id}, {"win", won ? 1 : 0}, {"remain", casualties.remainJson()}, {"award", grant(player_, award)}};
    if (!won) {
        // The march is gone from here on, so after a defeat the lines below may use only the site,
        // the clash and the outcome.
        marches_.erase(march.id);
    } else {
        if (site.isBase() || march.backDirectly) {
            turnHome(march);
        } else {
            startGathering(march);
        }
        // Read after the next leg has begun, as that sets the state and the time, and turnHome
        // also cuts the load down to the cargo.
        outcome.merge({{"state", march.state},
                       {"load", march.load},
                       {"haveGet", totalOf(march.cargo)},
                       {"needTime", march.legSeconds}});
    }
    player_.push(site.isBase() ? "robBattleEnd" : "occupiedBattleEnd", outcome);
    player_.emit(FightEnded{site.isBase() ? FightEnded::Kind::Raid : FightEnded::Kind::ResourcePoint, won});
    reportClash(player_, ReportType::Attacked, clash);
}

void Marches::startGathering(March& march) {
    const auto room = static_cast<double>(march.load - totalOf(march.cargo));
    // With room for 3600 at a point that yields 7200 an hour this takes 1800 seconds. An army
    // already full still stays for one second.
    const int seconds = static_cast<int>(std::ceil(room * kHour / march.target.outputPerHour));
    startLeg(march, MarchState::Staying, std::max(seconds, 1), &Marches::finishGathering);
    occupy(march);
}

// The army is copied but the haul is read through a reference to the march. After losses this must
// be called again, and the tile must be vacated before the march is erased.
void Marches::occupy(March& march) {
    player_.world().state<Atlas>().occupy(
        march.target.tile, {player_.state<Role>().name, march.army, [&march] { return totalOf(haulOf(march)); }});
}

void Marches::finishGathering(March& march) {
    player_.push("missionBack", turnHome(march));
}

Json Marches::turnHome(March& march) {
    if (isGathering(march)) player_.world().state<Atlas>().vacate(march.target.tile);
    // The haul has to be fixed before startLeg, which cancels the timer and changes the state that
    // it is worked out from.
    march.cargo = haulOf(march);
    march.load = totalOf(march.cargo);
    startLeg(march, MarchState::Returning, secondsTo(march.target.tile), &Marches::comeHome);
    return {{"id", march.id}, {"needTime", march.legSeconds}};
}

void Marches::comeHome(March& march) {
    // The march is taken out first, so listeners to the events below no longer find it in
    // marches_; the parameter must not be used after this.
    const March home = std::move(marches_.extract(march.id).mapped());
    player_.state<MonsterPool>().give(home.army);
    player_.state<Wallet>().resources += home.cargo;
    player_.push("occupiedComplete", {{"id", home.id}, {"getResource", amountsJson(home.cargo)}});
    // The load equals the cargo since turnHome. Raids and garrisons do not count as gathering.
    if (home.type == MarchType::ResourcePoint && home.load > 0) {
        player_.emit(ResourceGathered{static_cast<int>(home.target.resource), home.load});
    }
    reportBattlePower(player_);
}

// The march must exist, since at throws for an unknown id. Returns what the attacker wins: nothing
// if the army holds, otherwise the whole haul. Of a beaten army only casualties.lost reaches the
// pool.
ResourcesData Marches::sufferAttack(int id, const Casualties& casualties, bool beaten) {
    March& march = marches_.at(id);
    player_.state<MonsterPool>().addWounded(casualties.lost);
    march.army = casualties.survivors;
    if (!beaten) {
        occupy(march);
        return {};
    }
    // Read while the march is still staying and its timer runs; both are gone a few lines later.
    const ResourcesData haul = haulOf(march);
    player_.world().state<Atlas>().vacate(march.target.tile);
    march.leg.cancel();
    marches_.erase(id);
    return haul;
}

void installMarches(Registry& registry) {
    using enum SocketRequestType;
    registry.on(OccupiedResource,
                [](Player& player, const Json& body) { return player.state<Marches>().attack(body); });
    registry.on(MissionBack,
                [](Player& player, const Json& body) { return player.state<Marches>().recall(body["id"].asInt()); });
    registry.on(CompleteMissionGoto, [](Player& player, const Json& body) {
        return player.state<Marches>().hurry(body["id"].asInt(), MarchState::Marching);
    });
    registry.on(CompleteMissionBack, [](Player& player, const Json& body) {
        return player.state<Marches>().hurry(body["id"].asInt(), MarchState::Returning);
    });
    registry.onPersonalData([](Player& player, Json& data) {
        data.set("mission", Json::arrayOf(player.state<Marches>().all(),
                                          [](const auto& entry) { return loginRow(entry.second); }));
    });
    // Goes through the same checks as a real request, but the reply is dropped.
    registry.cheat("march", [](Player& player, const Json& body) {
        Marches& marches = player.state<Marches>();
        body["garrison"].asBool() ? marches.sendGarrison(body) : marches.attack(body);
    });
}

}  // namespace sandbox
