/*
 * Converts the battle document between JSON and BattleProcessData, and finds the recorded action
 * for a turn. Reading gives up as a whole if either army has a bad row, while odd entries in the
 * rounds are passed over or read as normal hits. The column order in readUnit and unitJson, and
 * the entry forms in readRound and roundJson, mirror each other and must change together. A replay
 * then uses entryFor to map a turn's round and index onto the nested record.
 */
#include "battle/rules/BattleProcessData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "production/rules/MonsterType.h"

namespace game {
namespace {

using engine::Json;

/// Far above anything in the game, and low enough that no product of the damage formula overflows.
constexpr double kLargestValue = 1e12;

// NaN and infinity fail this comparison too, so they are refused along with values that are too
// large.
bool isSane(double value) {
    return std::abs(value) <= kLargestValue;
}

AttackForceEnum readForce(const Json& value) {
    return value.asInt() == 0 ? AttackForceEnum::Own : AttackForceEnum::Enemy;
}

std::optional<BattleUnit> readUnit(const Json& row) {
    if (!row.isArray()) return std::nullopt;
    // totalHp is left out, so its default initializer derives it from this row: hp 50 and count 10
    // give 500. The enum casts accept any number; an unknown attack kind later finds no targets.
    const BattleUnit unit{
        .type = row[0].asInt(),
        .level = row[1].asInt(),
        .count = row[2].asInt(),
        .attack = row[3].asDouble(),
        .hp = row[4].asDouble(),
        .armourBreak = row[5].asDouble(),
        .defence = row[6].asDouble(),
        .buffType = static_cast<BuffType>(row[7].asInt()),
        .buffValue = row[8].asFloat(),
        .attackKind = static_cast<AttackKind>(row[9].asInt()),
    };
    // An empty slot becomes the default unit whatever its other columns hold. This must come
    // before the checks below, which would refuse a slot without a real monster type.
    if (unit.count == 0) return BattleUnit{};
    const std::array<double, 5> values{unit.attack, unit.hp, unit.armourBreak, unit.defence, unit.buffValue};
    if (!isMonster(unit.type, unit.level) || unit.count < 0 || !std::ranges::all_of(values, isSane))
        return std::nullopt;
    return unit;
}

std::optional<BattleSide> readSide(const Json& rows, const Json& damageFactor) {
    BattleSide side{.damageFactor = damageFactor.asFloat()};
    // The size must match exactly, because the loop below reads a row for each slot.
    if (rows.items().size() != kArmySlots || !isSane(side.damageFactor)) return std::nullopt;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        const auto unit = readUnit(rows[slot]);
        if (!unit) return std::nullopt;
        side.units[slot] = *unit;
    }
    return side;
}

// Codes other than Miss and Critical fold into Normal, so the rest of the rules see only the three
// named values.
HitOutcome readOutcome(const Json& code) {
    const auto outcome = static_cast<HitOutcome>(code.asInt());
    return outcome == HitOutcome::Miss || outcome == HitOutcome::Critical ? outcome : HitOutcome::Normal;
}

/// An array is an action; an object gives the state of the action just before it.
std::vector<RecordedAction> readRound(const Json& entries) {
    std::vector<RecordedAction> actions;
    // True only while the latest action can still take a state. It makes a state object before the
    // first action, or a second one in a row, do nothing, and so keeps back() off an empty vector.
    // For example, [[0,2],{"s":1},[1]] gives a normal and a critical hit that act again, then a
    // miss.
    bool awaitsState = false;
    for (const Json& entry : entries.items()) {
        if (entry.isArray()) {
            auto& outcomes = actions.emplace_back().outcomes;
            for (const Json& code : entry.items()) outcomes.push_back(readOutcome(code));
            awaitsState = true;
        } else if (entry.isObject() && std::exchange(awaitsState, false)) {
            if (entry["s"].asInt() == static_cast<int>(AtkState::ActsAgain)) actions.back().state = AtkState::ActsAgain;
        }
    }
    return actions;
}

/// The shortest text that reads back as the same number.
template <class Number>
Json decimal(Number value) {
    return fmt::format("{}", value);
}

Json unitJson(const BattleUnit& unit) {
    return Json::array({unit.type, unit.level, unit.count, decimal(unit.attack), decimal(unit.hp),
                        decimal(unit.armourBreak), decimal(unit.defence), unit.buffType, decimal(unit.buffValue),
                        unit.attackKind});
}

Json roundJson(const std::vector<RecordedAction>& actions) {
    Json entries = Json::array();
    for (const RecordedAction& action : actions) {
        entries.push(Json::arrayOf(action.outcomes));
        if (action.state != AtkState::None) entries.push(Json{{"s", action.state}});
    }
    return entries;
}

}  // namespace

std::optional<BattleProcessData> BattleProcessData::read(const Json& document) {
    const auto mine = readSide(document["mine"], document["mineDamageFactor"]);
    const auto enemy = readSide(document["enemy"], document["enemyDamageFactor"]);
    if (!mine || !enemy) return std::nullopt;

    BattleProcessData data{
        .setup = {*mine, *enemy, readForce(document["startForce"]), document.has("useGoodsA")},
        .winForce = readForce(document["winForce"]),
    };
    // The cap bounds the loop however large the stated number is; zero or less gives an empty
    // record.
    const int rounds = std::min(document["round"].asInt(), kMaxBattleRounds);
    for (int round = 1; round <= rounds; ++round) {
        data.record.push_back(readRound(document["battleRecord"][std::to_string(round)]));
    }
    return data;
}

Json BattleProcessData::toJson() const {
    Json rounds = Json::object();
    // Keys count from 1, as read expects: the size is taken before the insertion, so the first
    // round is stored under "1".
    for (const auto& actions : record) rounds.set(std::to_string(rounds.size() + 1), roundJson(actions));

    Json document{
        {"winForce", winForce},
        {"startForce", setup.startForce},
        {"round", record.size()},
        {"mine", Json::arrayOf(setup.mine.units, unitJson)},
        {"enemy", Json::arrayOf(setup.enemy.units, unitJson)},
        {"mineDamageFactor", decimal(setup.mine.damageFactor)},
        {"enemyDamageFactor", decimal(setup.enemy.damageFactor)},
    };
    // Reading tests only whether this key is present, so a false flag has to be left out rather
    // than written as 0.
    if (setup.useGoodsA) document.set("useGoodsA", 1);
    document.set("battleRecord", std::move(rounds));
    return document;
}

// Rounds count from 1 and actions from 0, so round 2, index 0 is record[1][0]. Surplus outcomes
// are tolerated. The pointer refers into the record and lasts only as long as that is unchanged.
const RecordedAction* BattleProcessData::entryFor(const BattleTurn& turn) const {
    if (turn.round > std::ssize(record)) return nullptr;
    const auto& actions = record[turn.round - 1];
    if (turn.index >= std::ssize(actions)) return nullptr;
    const RecordedAction& action = actions[turn.index];
    return action.outcomes.size() >= turn.targets.size() ? &action : nullptr;
}

}  // namespace game
