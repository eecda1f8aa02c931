/*
 * Loads the breeding and the reform table through one shared template and looks up single rows in
 * them. The template fills the fields that both row types have, and a callback adds the statistics
 * that only monsters carry. Lookups scan the table and return references, not copies.
 */
#include <algorithm>
#include <tuple>

#include "engine/storage/Files.h"
#include "production/rules/MonsterConfigStuct.h"
#include "production/rules/MonsterReformStruct.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

using engine::Json;

/// Both tables are dictionaries by type of dictionaries by level, and share their costs and their order.
template <class Row>
std::vector<Row> readTable(const Json& types, void (*readRest)(Row&, const Json&) = nullptr) {
    std::vector<Row> table;
    for (const auto& [type, levels] : types.members()) {
        for (const auto& [level, fields] : levels.members()) {
            // The reference holds only until the next `emplace_back`, which may move the rows, so
            // each row is finished within its own pass.
            Row& row = table.emplace_back();
            // Type and level come from the dictionary keys, which are text, and not from the
            // fields. They must be set before the name, which is built from them; a pair outside
            // the known range keeps its row but gets an empty name.
            row.type = myConvert<int>(type);
            row.level = myConvert<int>(level);
            row.needIron = fields["NeedIron"].asInt();
            row.needOil = fields["NeedOil"].asInt();
            row.needCrystal = fields["NeedCrystal"].asInt();
            row.needVirus = fields["NeedVirus"].asInt();
            row.needTime = fields["NeedTime"].asInt();
            row.levelLimit = fields["LevelLimit"].asInt();
            row.name = monsterNameKey(row.type, row.level);
            if (readRest) readRest(row, fields);
        }
    }
    // Level is compared before type: level 4 of type 1 stands ahead of level 3 of type 4.
    std::ranges::sort(table, std::greater(), [](const Row& row) { return std::tuple(row.level, row.type); });
    return table;
}

void readStatistics(MonsterConfigStuct& row, const Json& fields) {
    row.atk = fields["Atk"].asInt();
    row.hp = fields["Hp"].asInt();
    row.atkType = fields["AtkType"].asInt();
    row.precision = fields["Precision"].asFloat();
    row.duck = fields["Duck"].asFloat();
    row.crit = fields["Crit"].asFloat();
    row.Armor = fields["Armor"].asFloat();
    row.atkBreak = fields["AtkBreak"].asInt();
    row.defence = fields["Defence"].asInt();
    row.load = fields["Load"].asInt();
    row.buffType = fields["BuffType"].asInt();
    row.buffValue = fields["BuffValue"].asFloat();
    row.provideMedals = fields["ProvideMedals"].asInt();
    row.repairInfect = fields["RepairInfect"].asInt();
    row.repairGold = fields["RepairGold"].asFloat();
}

// The result points into the caller's table, so it must not outlive that table or a reload of it.
// When nothing matches, it points to a static default row, one for each row type, which stays
// valid; test its `type` for -1 before using the costs, which are all 0.
template <class Row>
const Row& findRow(std::span<const Row> table, int type, int level) {
    static const Row kNone;
    for (const Row& row : table) {
        if (row.type == type && row.level == level) return row;
    }
    return kNone;
}

}  // namespace

std::vector<MonsterConfigStuct> loadMonsterTable(const std::string& folder) {
    // The callback's signature tells the template which row to build. The reform loader passes no
    // callback and so has to name its row type.
    return readTable(engine::files::readPlist(folder + "config_monster.plist")["Monster"], readStatistics);
}

std::vector<MonsterReformStruct> loadReformTable(const std::string& folder) {
    return readTable<MonsterReformStruct>(engine::files::readPlist(folder + "config_upgrade_monster.plist")["Datas"]);
}

const MonsterConfigStuct& findMonster(std::span<const MonsterConfigStuct> table, int type, int level) {
    return findRow(table, type, level);
}

const MonsterReformStruct& findReform(std::span<const MonsterReformStruct> table, int type, int level) {
    return findRow(table, type, level);
}

}  // namespace game
