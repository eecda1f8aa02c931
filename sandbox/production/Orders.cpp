/*
 * Turns requests for monsters, reforms, props and research into orders on the player's queues.
 * Each handler checks the product, the buildings and the room before it takes payment, then hands
 * `accept` an order that carries its own delivery and refund. From there the order runs out on its
 * timer, or a job lookup finds it and finishes or cancels it early. Deliveries and refunds refer
 * to the player, who must therefore outlive the orders. The login data lists the queues here
 * except research.
 */
#include "sandbox/production/Orders.h"

#include "production/rules/ProductionRules.h"
#include "sandbox/Facts.h"
#include "sandbox/base/Buildings.h"
#include "sandbox/base/Jobs.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/events/Events.h"
#include "sandbox/production/Monsters.h"
#include "sandbox/production/OrderQueue.h"
#include "sandbox/production/Research.h"
#include "sandbox/production/Tables.h"
#include "shell/rules/Goods.h"
#include "shell/rules/Tokens.h"

namespace sandbox {
namespace {

/// No such product or number, or the player's buildings do not make it.
constexpr int kNotOffered = 1;
constexpr int kQueueFull = 3;

bool isFull(Player& player, const OrderQueue& queue) {
    // Catching up may finish the running order and free its place, so it comes before the count is
    // read.
    catchUpWithClient(queue.timer());
    return !queueHasRoom(queue.orders().size(), vipPrivileges(player).waitNum);
}

/// Queues an order that has been paid for, and returns the reply.
Json accept(Player& player, OrderQueue& queue, Order order) {
    // Breeding, reforms and props leave the id at 0 and draw from one counter, so their orders
    // never share a number. Research brings its type as the id.
    if (order.id == 0) order.id = ++player.state<Queues>().lastId;
    queue.push(player.world(), std::move(order));
    // The new order is at the back, so `completeTime` includes the wait: behind an order with 40
    // seconds left, one of 60 is told as 100.
    const Order& queued = queue.orders().back();
    return {{"id", queued.id}, {"needTime", queued.seconds}, {"completeTime", queue.secondsUntil(queued)}};
}

Json monsterCreate(Player& player, const Json& body) {
    const auto& monster =
        findMonster(player.table<ProductionTables>().monsters, body["type"].asInt(), body["level"].asInt());
    // Empty when out of range. The test below must look at that before it reads `*line`.
    const auto line = body["factorPos"].asIntIn(0, kProductionLines - 1);
    const auto number = body["number"].asIntIn(1, kMaxOrder);
    const auto buildings = player.state<Base>().values();
    if (monster.type < 0 || !line || !number || breedingLevel(buildings, *line) < monster.levelLimit) {
        return refuse(kNotOffered);
    }
    OrderQueue& queue = player.state<Queues>().breeding.at(*line);
    if (isFull(player, queue)) return refuse(kQueueFull);
    // Reckoned once for the whole batch and kept for the refund, which thus names the sum that was
    // paid.
    const ResourcesData cost = monster.cost() * *number;
    if (!payResources(player, cost)) return refuse(kCannotAfford);

    const MonsterStruct batch{monster.type, monster.level, *number};
    // Runs after this function has returned, so the batch is captured by value.
    const auto deliver = [&player, batch] {
        player.state<MonsterPool>().give(batch);
        player.emit(MonstersBred{batch.type, batch.level, batch.count});
    };
    return accept(player, queue,
                  {.seconds = creationTime(monster.needTime, batch.count, buildings, *line,
                                           vipPrivileges(player).proMonCreSpeed, speedUpBonus(player.world())),
                   .description = {batch.type, batch.level, batch.count, *line},
                   .deliver = deliver,
                   .refund = [&player, cost] { return refund(player, cost); }});
}

Json monsterUpgrade(Player& player, const Json& body) {
    const auto& reform =
        findReform(player.table<ProductionTables>().reforms, body["type"].asInt(), body["level"].asInt());
    const auto number = body["number"].asIntIn(1, kMaxOrder);
    const Base& base = player.state<Base>();
    if (reform.type < 0 || !number || base.levelOf(BuildingType::BioengineeredPlant) < 1 ||
        base.levelOf(BuildingType::BiologicalFactory) < reform.levelLimit) {
        return refuse(kNotOffered);
    }
    OrderQueue& queue = player.state<Queues>().reform;
    if (isFull(player, queue)) return refuse(kQueueFull);
    const ResourcesData cost = reform.cost() * *number;
    // The sources are one level below the product: 10 of type 2 at level 3 use up 10 of type 2 at
    // level 2.
    const MonsterStruct sources{reform.type, reform.level - 1, *number};
    MonsterPool& pool = player.state<MonsterPool>();
    // The order matters: the monsters are counted before the payment, so that missing ones cost
    // nothing, and they leave the pool only once it went through.
    if (!pool.has({&sources, 1}) || !payResources(player, cost) || !pool.take(sources)) return refuse(kCannotAfford);

    const MonsterStruct batch{reform.type, reform.level, *number};
    const auto deliver = [&player, &pool, batch] {
        pool.give(batch);
        player.emit(MonstersUpgraded{batch.type, batch.level, batch.count});
    };
    // A cancelled reform gives back the sources, not the batch, along with the resources.
    const auto undo = [&player, &pool, cost, sources] {
        pool.give(sources);
        return refund(player, cost).set("getMonster", sources.count);
    };
    return accept(
        player, queue,
        {.seconds = reformTime(reform.needTime, batch.count, base.values(), vipPrivileges(player).proMonUpgSpeed),
         .description = {batch.type, batch.level, batch.count},
         .deliver = deliver,
         .refund = undo});
}

Json propsCreate(Player& player, const Json& body) {
    const EffectStruct recipe =
        findRecipe(player.table<ProductionTables>().recipes, body["type"].asInt(), body["code"].asInt());
    // A number out of range becomes 0, which is refused below.
    const int number = body["number"].asIntIn(1, kMaxOrder).value_or(0);
    const bool listed = recipe.isOfferedWithoutVip() || player.state<Role>().vip.level >= kVipLevelForAllRecipes;
    if (recipe.code == 0 || number == 0 || !listed ||
        player.state<Base>().levelOf(BuildingType::ModulationStation) < 1) {
        return refuse(kNotOffered);
    }
    OrderQueue& queue = player.state<Queues>().props;
    if (isFull(player, queue)) return refuse(kQueueFull);
    // Both totals are kept for the refund: a recipe of 50 infect and 2 honor, made 3 times, takes
    // 150 and 6.
    const int infect = recipe.needInfect * number;
    const int honor = recipe.needHonor * number;
    if (!pay(player, {{"R_Infect", infect}, {goodsKey(kHonourBadgeType, kHonourBadgeCode), honor}})) {
        return refuse(kCannotAfford);
    }

    const auto deliver = [&player, recipe, number] {
        grant(player, {{goodsKey(recipe.type, recipe.code), number}});
        player.emit(PropsMade{recipe.code, number});
    };
    const auto undo = [&player, infect, honor] {
        // The badges were paid as goods, so they return to the goods; the infect goes back as a
        // resource.
        player.state<Wallet>().goods[{kHonourBadgeType, kHonourBadgeCode}] += honor;
        return refund(player, {0, 0, 0, 0, infect}).set("getHonor", honor);
    };
    return accept(player, queue,
                  {.seconds = recipe.secondsFor(number),
                   .description = {recipe.type, recipe.code, number},
                   .deliver = deliver,
                   .refund = undo});
}

Json research(Player& player, const Json& body) {
    OrderQueue& queue = player.state<Queues>().research;
    // First, since that may finish the level which the request builds on.
    if (isFull(player, queue)) return refuse(kQueueFull);

    const int id = body["type"].asInt();
    const auto type = static_cast<ResearchType>(id);
    const ResearchTables& tables = player.table<ProductionTables>().research;
    const int level = player.state<Research>().levelOf(type);
    // The order is for the level after the present one: at level 4 its price, time and result are
    // those of level 5.
    const LabResDataStruct next = tables.cost(type, level + 1);
    const Base& base = player.state<Base>();
    // The client names the level it believes it has, and a stale one is refused. Since the id is
    // the type, `find` keeps a type from being queued twice.
    if (body["level"].asInt() != level || queue.find(id) ||
        base.levelOf(BuildingType::Laboratory) < tables.effect(type).limitLevel) {
        return refuse(kNotOffered);
    }
    // Prestige and the command center count here too, so this refusal can mean more than a lack of
    // resources.
    if (!next.isWithinReach(player.state<Wallet>().resources, player.state<Role>().prestige.level,
                            base.levelOf(BuildingType::CommandCenter)) ||
        !payResources(player, next.cost())) {
        return refuse(kCannotAfford);
    }

    // Listed from now on, at level 0 too, so that a login hears of the order.
    player.state<Research>().levels[type] = level;
    const auto deliver = [&player, id, next] {
        player.state<Research>().levels[next.type] = next.level;
        player.emit(ResearchFinished{id, next.level});
    };
    return accept(player, queue,
                  {.id = id,
                   .seconds = researchTime(next.NeedTime, base.values(), vipPrivileges(player).proResSpeed),
                   .description = {},
                   .deliver = deliver,
                   .refund = [&player, next] { return refund(player, next.cost()); }});
}

/// Appends a row for each order: its id, what it is, 1 if it runs or else 2, its whole time and the time left.
void describeQueue(const OrderQueue& queue, Json& rows) {
    for (const Order& order : queue.orders()) {
        Json row = Json::array({order.id});
        for (const int value : order.description) row.push(value);
        rows.push(row.push(queue.isRunning(order) ? 1 : 2).push(order.seconds).push(queue.secondsLeft(order)));
    }
}

void describeOrders(Player& player, Json& document) {
    const Queues& queues = player.state<Queues>();
    // Set up first, so that a player without orders still gets the three arrays, empty.
    document.merge({{"monsterCreateData", Json::array()},
                    {"monsterUpgradeData", Json::array()},
                    {"createGoodsData", Json::array()}});
    // The lines share one array; the last number of the description says which line a batch is on.
    for (const OrderQueue& line : queues.breeding) describeQueue(line, document.edit("monsterCreateData"));
    describeQueue(queues.reform, document.edit("monsterUpgradeData"));
    describeQueue(queues.props, document.edit("createGoodsData"));
}

std::optional<RunningJob> findJob(Player& player, OrderQueue& queue, const Json& id) {
    const Order* order = queue.find(id.asInt());
    if (!order) return std::nullopt;
    // Keeps the id and not the pointer, which would dangle once the order has left the queue.
    const auto take = [&player, &queue, id = order->id] { return queue.take(player.world(), id); };
    // Both actions take the order out, which lets the next one start, and then deliver or refund
    // it. Only one of them may run, and only once, since `take` needs the order to be there still.
    return RunningJob{queue.secondsLeft(*order), [take] { take().deliver(); }, [take] { return take().refund(); }};
}

// `queue` picks a member of `Queues`, so that one function serves several. The handler keeps
// `idKey` as a view, so its text must live as long as the handler, as a literal does.
void serveQueue(Registry& registry, CreateJobType type, OrderQueue Queues::*queue, std::string_view idKey) {
    serveJobs(registry, type, [queue, idKey](Player& player, const Json& data) {
        return findJob(player, player.state<Queues>().*queue, data[idKey]);
    });
}

// The lines are searched in turn by id alone. As they number their orders from one counter, at
// most one line has a match.
std::optional<RunningJob> findBreedingJob(Player& player, const Json& data) {
    for (OrderQueue& line : player.state<Queues>().breeding) {
        if (auto job = findJob(player, line, data["autoId"])) return job;
    }
    return std::nullopt;
}

}  // namespace

void installOrders(Registry& registry) {
    registry.on(SocketRequestType::MonsterCreate, monsterCreate);
    registry.on(SocketRequestType::MonsterUpgrade, monsterUpgrade);
    registry.on(SocketRequestType::PropsCreate, propsCreate);
    registry.on(SocketRequestType::Research, research);
    registry.onPersonalData(describeOrders);
    serveJobs(registry, CreateJobType::MonsterCreation, findBreedingJob);
    serveQueue(registry, CreateJobType::MonsterReform, &Queues::reform, "autoId");
    serveQueue(registry, CreateJobType::Prop, &Queues::props, "autoId");
    // Looked up by "type", since that is the id of a research order.
    serveQueue(registry, CreateJobType::Research, &Queues::research, "type");
}

}  // namespace sandbox
