/*
 * Loads the laboratory's cost and effect tables, finds rows in them, and turns the player's
 * research records into bonuses. Costs are looked up by type and level, effects by type alone, and
 * a bonus is the effect multiplied by the level. The pairing of monsters with their two researches
 * is kept in one table, which both the bonus sums and the progress share go through.
 */
#include "production/rules/Research.h"

#include <algorithm>
#include <array>

#include "engine/storage/Files.h"
#include "production/rules/MonsterType.h"

namespace game {
namespace {

using engine::Json;

// Indexed by the research's number minus 1, so the order must follow `ResearchType`. A new type
// needs its key at the same place and a larger array.
constexpr std::array<std::string_view, 17> kNameKeys{"L_gtyl", "M_jssm",  "L_jsgj", "L_sylz",  "M_xxsm", "L_xxgj",
                                                     "L_sjkl", "M_scsm",  "L_rcgj", "L_pybyt", "M_yzsm", "L_yzgj",
                                                     "M_jzx",  "L_fztrt", "L_zckj", "M_zdjy",  "L_bxsd"};

struct MonsterResearch {
    MonsterType monster;
    ResearchType hp;
    ResearchType attack;
};

// Matched by value, so the order of the entries is free.
constexpr std::array<MonsterResearch, kMonsterTypeCount> kMonsterResearches{{
    {MonsterType::Zombie, ResearchType::ZombieHp, ResearchType::ZombieAttack},
    {MonsterType::Vampire, ResearchType::VampireHp, ResearchType::VampireAttack},
    {MonsterType::Worm, ResearchType::WormHp, ResearchType::WormAttack},
    {MonsterType::Mutant, ResearchType::MutantHp, ResearchType::MutantAttack},
}};

// A cost row is a bare array read by position: type, level, the five costs, prestige limit, time.
// The result is filled in the same order, so a new field in the struct must not shift these.
LabResDataStruct readCost(const Json& row) {
    const auto at = [&](int index) { return row[index].asInt(); };
    return {static_cast<ResearchType>(at(0)), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
}

LabSortDataStruct readEffect(const Json& row) {
    const auto type = static_cast<ResearchType>(row["Type"].asInt());
    return {type, row["EffectValue"].asDouble(), row["LimitLevel"].asInt(), std::string(researchNameKey(type))};
}

}  // namespace

ResearchTables ResearchTables::load(const std::string& folder) {
    ResearchTables tables;
    const std::string costs = folder + "config_research.txt";
    // A missing or empty cost file is no damage: costs stay empty and the effects are still read.
    // Only content that fails to parse ends the loading early.
    if (!engine::files::read(costs).value_or("").empty()) {
        // Damage is logged and told like any table's; it leaves the effects unread too.
        const Json rows = engine::files::readJson(costs);
        if (rows.isNull()) return tables;
        for (const Json& row : rows.items()) {
            if (row.isArray()) tables.costs.push_back(readCost(row));
        }
    }
    const Json effects = engine::files::readPlist(folder + "config_research_bufflimit.plist");
    for (const Json& row : effects["Data"].items()) tables.effects.push_back(readEffect(row));
    return tables;
}

LabResDataStruct ResearchTables::cost(ResearchType type, int level) const {
    // The last matching cost row wins, while the effect search below takes the first.
    const auto found = std::find_if(costs.rbegin(), costs.rend(), [&](const LabResDataStruct& row) {
        return row.type == type && row.level == level;
    });
    return found == costs.rend() ? LabResDataStruct{} : *found;
}

LabSortDataStruct ResearchTables::effect(ResearchType type) const {
    const auto found = std::ranges::find(effects, type, &LabSortDataStruct::type);
    return found == effects.end() ? LabSortDataStruct{} : *found;
}

float ResearchTables::addition(ResearchType type, int level) const {
    // Level 3 with an effect of 0.05 gives 0.15. The product is formed in double and narrowed
    // once; an unknown type has an effect of 0 and so gives 0.
    return static_cast<float>(level * effect(type).effectValue);
}

void ResearchTables::addMonsterBonuses(std::span<const LabPlayerDataStruct> records, std::map<int, float>& attack,
                                       std::map<int, float>& hp) const {
    // The maps are added to and not cleared, so bonuses from elsewhere survive, but a second call
    // with the same maps counts the records twice. A monster without a matching record gets no
    // entry here.
    for (const LabPlayerDataStruct& record : records) {
        for (const MonsterResearch& research : kMonsterResearches) {
            const int monster = static_cast<int>(research.monster);
            if (record.type == research.attack) attack[monster] += addition(record.type, record.level);
            if (record.type == research.hp) hp[monster] += addition(record.type, record.level);
        }
    }
}

std::string_view researchNameKey(ResearchType type) {
    // The check has to come before the lookup, as `None` would give index -2. `OilOutput` is 4 and
    // reads index 3, "L_sylz".
    if (type < ResearchType::IronOutput || type > ResearchType::MarchSpeed) return {};
    return kNameKeys[static_cast<int>(type) - 1];
}

ResearchType outputResearch(ResourceType resource) {
    switch (resource) {
        case ResourceType::Iron: return ResearchType::IronOutput;
        case ResourceType::Oil: return ResearchType::OilOutput;
        case ResourceType::Crystal: return ResearchType::CrystalOutput;
        default: return ResearchType::None;
    }
}

float monsterResearchShare(std::span<const LabPlayerDataStruct> records, int prestigeLevel) {
    // Keeps the divisor below from being zero or negative.
    if (prestigeLevel < 1) return 0;
    double levels = 0;
    for (const LabPlayerDataStruct& record : records) {
        for (const MonsterResearch& research : kMonsterResearches) {
            if (record.type == research.attack || record.type == research.hp) levels += record.level;
        }
    }
    // Each of the four monsters has two researches, and each may reach the prestige level: at
    // prestige 5 that is 2 * 4 * 5 = 40 levels, so 10 completed ones give 0.25.
    return static_cast<float>(levels / (2.0 * kMonsterTypeCount * prestigeLevel));
}

}  // namespace game
