/*
 * Reads the config files into the vectors of `ConfigTables`. `load` opens each file and passes its
 * tree to a table helper, which picks the usable entries and calls a row reader for each. Numbered
 * dictionaries are sorted by key, and the key is handed to the reader because the entry itself
 * doesn't hold it. Arrays and objects keep their file order. The lookups rely on the sorting, as
 * several take the first or last row as a fallback.
 */
#include <algorithm>

#include "engine/storage/Files.h"
#include "shell/rules/ConfigTables.h"
#include "shell/rules/Goods.h"
#include "shell/rules/Text.h"

namespace game {
namespace {

using engine::Json;

// `value` points into the dictionary, so an entry is usable only while that tree lives. The
// helpers below copy what they need into rows before they return.
struct Entry {
    int key;
    const Json* value;
};

/// The members of a dictionary whose keys are numbers, in ascending order.
std::vector<Entry> numbered(const Json& dictionary) {
    std::vector<Entry> entries;
    for (const auto& member : dictionary.members()) entries.push_back({myConvert<int>(member.key), &member.value});
    // Keys are compared as numbers, so 10 comes after 9, where text order would put it first.
    // Equal keys keep the order in which they were met.
    std::ranges::stable_sort(entries, {}, &Entry::key);
    return entries;
}

/// A row for each entry of a numbered dictionary.
template <class Row>
std::vector<Row> keyedRows(const Json& dictionary, Row (*read)(int key, const Json&)) {
    // The signature of `read` selects the overload: one int for a flat dictionary, two for a
    // nested one.
    std::vector<Row> rows;
    for (const Entry& entry : numbered(dictionary)) rows.push_back(read(entry.key, *entry.value));
    return rows;
}

/// A row for each entry of a numbered dictionary of numbered dictionaries.
template <class Row>
std::vector<Row> keyedRows(const Json& dictionary, Row (*read)(int outerKey, int innerKey, const Json&)) {
    // Rows are ordered by outer key, then inner key: (1, 9) comes before (2, 1).
    std::vector<Row> rows;
    for (const Entry& outer : numbered(dictionary)) {
        for (const Entry& inner : numbered(*outer.value)) rows.push_back(read(outer.key, inner.key, *inner.value));
    }
    return rows;
}

/// A row for each item that is an array of at least `width` values.
template <class Row>
std::vector<Row> arrayRows(const Json& table, std::size_t width, Row (*read)(const Json&)) {
    std::vector<Row> rows;
    for (const Json& item : table.items()) {
        // The width check comes first because the readers index columns without looking at the
        // count. Longer items pass, and their extra columns are ignored unless the reader asks for
        // them.
        if (item.items().size() >= width) rows.push_back(read(item));
    }
    return rows;
}

// Only the kind of an item is checked here, not its members, so one that isn't an object is
// dropped before the reader sees it.
template <class Row>
std::vector<Row> objectRows(const Json& table, Row (*read)(const Json&)) {
    std::vector<Row> rows;
    for (const Json& item : table.items()) {
        if (item.isObject()) rows.push_back(read(item));
    }
    return rows;
}

// The position in the array decides the meaning of a value, so a new column belongs at the end.
// The named initializers here and below must follow the order of declaration in the struct, or the
// code won't compile.
BuildUpgradeStruct buildingRow(const Json& row) {
    return {.type = BuildingType{row[0].asInt()},
            .level = row[1].asInt(),
            .needIron = row[2].asInt(),
            .needOil = row[3].asInt(),
            .needCrystal = row[4].asInt(),
            .needTime = row[5].asInt(),
            .propertyA = row[6].asFloat(),
            .propertyB = row[7].asFloat()};
}

// `level` comes from the dictionary key. `privilegeKey` stays empty here because it lives in
// another file, which `vipRows` joins in.
VipConfigStruct vipRow(int level, const Json& row) {
    return {.level = level,
            .needExp = row["needExp"].asInt(),
            .waitNum = row["wait_num"].asInt(),
            .buyPowerTimes = row["buyPowerTimes"].asInt(),
            .buildSeat = row["buildSeat"].asInt(),
            .pvpChallenge = row["pvpChallenge"].asInt(),
            .resetGeneCopy = row["resetGeneCopy"].asInt(),
            .missionNum = row["missionNum"].asInt(),
            .unionPveTimes = row["unionPveTimes"].asInt(),
            .proGeneSucRate = row["proGeneSucRate"].asFloat(),
            .proMonCreSpeed = row["proMonCreSpeed"].asFloat(),
            .proMonUpgSpeed = row["proMonUpgSpeed"].asFloat(),
            .proResSpeed = row["proResSpeed"].asFloat(),
            .proCapSucRate = row["proCapSucRate"].asFloat(),
            .proRunSpeed = row["proRunSpeed"].asFloat(),
            .proResourceMax = row["proResourceMax"].asFloat(),
            .proResourcePro = row["proResourcePro"].asFloat(),
            .proPveExp = row["proPveExp"].asFloat(),
            .privilegeKey = {}};
}

std::vector<VipConfigStruct> vipRows(const Json& info, const Json& privileges) {
    auto rows = keyedRows(info["Datas"], vipRow);
    // The privilege dictionary is keyed by the level written as text, so the row of level 3 takes
    // the member "3".
    for (auto& row : rows) row.privilegeKey = privileges[std::to_string(row.level)].asString();
    return rows;
}

LevelUpData playerLevelRow(int level, const Json& row) {
    return {level, row["upgradeNeedExp"].asInt()};
}

std::vector<LevelUpData> playerLevelRows(const Json& table) {
    auto rows = keyedRows(table["Player"], playerLevelRow);
    const int maxLevel = table["MaxLevel"].asInt();
    // Keeps levels 0 to `MaxLevel`, both included: with a maximum of 50, row 50 stays and row 51
    // goes. The last row left also supplies the experience that `getFixedPlayerExpLevelData` gives
    // for a miss, so this cut has an effect there too.
    std::erase_if(rows, [maxLevel](const LevelUpData& row) { return row.level < 0 || row.level > maxLevel; });
    return rows;
}

// The award is a dictionary of keys and amounts here, not a text to be parsed as in
// `planMissionRow` and `sevenDayRow`.
RegistrationStruct registrationRow(int day, const Json& row) {
    AwardMap award;
    for (const auto& member : row["Award"].members()) award[member.key] = member.value.asInt();
    return {day, award};
}

// The outer key is the type and the inner key the id. `UseMultiple` and `CouldBuy` count as set
// only when they are exactly 1, while `CouldUse` is read as a bool. The icon isn't in the table
// but follows from type and id.
GoodsConfig goodsRow(int type, int id, const Json& row) {
    return {.type = type,
            .id = id,
            .couldUse = row["CouldUse"].asBool(),
            .useMultiple = row["UseMultiple"].asInt() == 1,
            .couldBuy = row["CouldBuy"].asInt() == 1,
            .propertyA = row["PropertyA"].asDouble(),
            .propertyB = row["PropertyB"].asDouble(),
            .price = row["Price"].asInt(),
            .name = row["Name"].asString(),
            .desc = row["Desc"].asString(),
            .icon = GeneralMethod::getGoodsName(type, id)};
}

// With id as the outer key and level as the inner, the table ends with the highest level of the
// highest id, which is the row `getFixedPveBuffData` gives for a miss.
PveBuffConfig pveBuffRow(int id, int level, const Json& row) {
    return {.id = id,
            .level = level,
            .effect = row["Effect"].asFloat(),
            .effectDesc = row["Effect_Desc"].asString(),
            .conditionDesc = row["Condition_Desc"].asString(),
            .conditionA = row["Condition_A"].asInt(),
            .conditionB = row["Condition_B"].asInt(),
            .conditionC = row["Condition_C"].asInt()};
}

// Sorting by level matters for these rows: the lookup by medal total walks them upwards and stops
// at the first rank out of reach.
MedalsConfig medalRow(int level, const Json& row) {
    return {.level = level,
            .armyNum = row["ArmyNum"].asInt(),
            .proAtk = row["ProAtk"].asFloat(),
            .proHp = row["ProHp"].asFloat(),
            .increasePre = row["IncreasePre"].asInt(),
            .needMedals = row["NeedMedals"].asInt(),
            .needLevel = row["NeedLevel"].asInt(),
            .totalLimit = row["TotalLimit"].asInt()};
}

// The award becomes a map, so a key named twice in the text keeps only its later amount.
PlanMissionConfig planMissionRow(const Json& row) {
    return {.typeA = row["typeA"].asInt(),
            .typeB = row["typeB"].asInt(),
            .code = row["code"].asInt(),
            .comCondition = row["com_Condition"].asString(),
            .award = awardStringToMap(row["award"].asString()),
            .main = row["main"].asInt() == 1,
            .limitMission = row["limitMission"].asString()};
}

CheckSpendConfig checkSpendRow(const Json& row) {
    return {row["level"].asInt(), row["spend"].asInt()};
}

UpgradeCaptainConfig captainRow(const Json& row) {
    return {row[0].asInt(), row[1].asFloat()};
}

// Unlike a mission's award, this one stays a list, which keeps the order of the text and any
// repeated key.
SevenDayConfig sevenDayRow(const Json& row) {
    return {row[0].asInt(), awardStringToList(row[1].asString())};
}

// The award text is stored unparsed, so whoever uses the offer has to take it apart.
UnionShopStruct unionShopRow(const Json& row) {
    return {.id = row[0].asInt(),
            .award = row[1].asString(),
            .amount = row[2].asInt(),
            .price = row[3].asInt(),
            .limit = row[4].asInt(),
            .unionLevel = row[5].asInt(),
            .treasure = row[6].asBool()};
}

// A row holds chapter, section, one monster text per slot, two numbers per slot, and a closing
// value. With six slots that makes 2 + 6 + 12 + 1 = 21 columns, the width `load` asks for; a
// change of `kArmySlots` needs that width changed as well.
UnionCopyStruct unionCopyRow(const Json& row) {
    constexpr int kFirstMonster = 2;
    constexpr int kFirstPair = kFirstMonster + kArmySlots;
    UnionCopyStruct stage;
    stage.chapter = row[0].asInt();
    stage.section = row[1].asInt();
    for (int slot = 0; slot < kArmySlots; ++slot) {
        stage.monsters.push_back(stringToMonsterSet(row[kFirstMonster + slot].asString()));
        // Pairs lie side by side after all the monsters. With six slots they start at column 8, so
        // slot 0 reads 8 and 9, and slot 1 reads 10 and 11.
        stage.pairs.emplace_back(row[kFirstPair + 2 * slot].asInt(), row[kFirstPair + 2 * slot + 1].asInt());
    }
    // Taken from the end of the row rather than a fixed column, so in a row longer than the
    // minimum it is still the final value.
    stage.last = row[row.size() - 1].asInt();
    return stage;
}

}  // namespace

ConfigTables ConfigTables::load(const std::string& folder) {
    const auto json = [&](const char* name) { return engine::files::readJson(folder + name); };
    const auto plist = [&](const char* name) { return engine::files::readPlist(folder + name); };
    // A file that can't be read counts as empty text. The forbidden words are split at
    // underscores, so no word can contain one.
    const auto text = [&](const char* name) { return engine::files::read(folder + name).value_or(""); };
    // Each width given to `arrayRows` is one more than the highest fixed column its reader uses,
    // such as 8 for `row[7]` in `buildingRow`; `unionCopyRow` counts its closing value too. A
    // reader that takes a further column needs a larger width here.
    return {
        .buildings = arrayRows(json("config_building.txt"), 8, buildingRow),
        .vipLevels = vipRows(plist("config_vip_info.plist"), plist("config_vipPrivilege.plist")),
        .playerLevels = playerLevelRows(plist("config_exp_level.plist")),
        .registrations = keyedRows(plist("config_Registration.plist")["Datas"], registrationRow),
        .goods = keyedRows(plist("config_Goods.plist")["Datas"], goodsRow),
        .pveBuffs = keyedRows(plist("config_PveBuff.plist"), pveBuffRow),
        .medals = keyedRows(plist("config_medals.plist")["Datas"], medalRow),
        .planMissions = objectRows(json("config_plan_mission.txt"), planMissionRow),
        .checkSpends = objectRows(json("config_spend_check.txt"), checkSpendRow),
        .captainUpgrades = arrayRows(json("config_upgrade_captain.txt"), 2, captainRow),
        .blackWords = stringToStringVector(text("config_blackword.txt"), "_"),
        .sevenDays = arrayRows(json("config_sevenday_login.txt"), 2, sevenDayRow),
        .unionShopData = arrayRows(json("config_union_shop.txt"), 7, unionShopRow),
        .unionCopies = arrayRows(json("config_union_pve.txt"), 21, unionCopyRow),
    };
}

}  // namespace game
