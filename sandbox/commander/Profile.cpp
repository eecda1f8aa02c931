/*
 * Handles the commander's skills, command level, prestige, medal ranking and name. The handlers
 * that sell something check the request, take the price and only then change the player's state.
 * Chances of success come from the player's Dice, and limits from the hero's level. The count of
 * prestige exchanges is kept per player and cleared when a new day begins.
 */
#include "sandbox/commander/Profile.h"

#include <algorithm>
#include <utility>

#include "commander/rules/Commander.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/commander/Dice.h"
#include "sandbox/commander/SkillLevels.h"
#include "sandbox/world/Neighbours.h"
#include "shell/rules/Tokens.h"

namespace sandbox {
namespace {

constexpr int kNotAllowed = 3;

struct PrestigeExchanges {
    int today = 0;
};

Json upgradeSkill(Player& player, const Json& body) {
    const int type = body["type"].asInt();
    // Must come before the lookup below, since the type becomes an index into the skills.
    if (!isSkillType(type)) return refuse(kNotAllowed);
    int& level = player.state<SkillLevels>().skills[type - 1].level;
    if (level >= heroLevel(player)) return refuse(kNotAllowed);
    // The price is that of the current level, so the level may rise only after paying.
    if (!payGoods(player, kHonourBadgeType, kHonourBadgeCode, skillUpgradePrice(level))) return refuse(kCannotAfford);
    ++level;
    return {};
}

Json resetSkills(Player& player, const Json&) {
    if (!payGems(player, kSkillResetGems)) return refuse(kCannotAfford);
    int badges = 0;
    for (SkillsData& skill : player.state<SkillLevels>().skills) {
        // Sets the level to 0 and passes the old one on, so the badges are counted from what the
        // skill had reached.
        badges += skillBadgesSpent(std::exchange(skill.level, 0));
    }
    player.state<Wallet>().goods[{kHonourBadgeType, kHonourBadgeCode}] += badges;
    return {{"backHonor", badges}};
}

// Spends the price whether or not the roll succeeds; only a success raises the level, which may
// not pass the hero's.
Json upgradeCaptain(Player& player, const Json&) {
    const ConfigTables& tables = configTables(player);
    int& level = player.state<Role>().captainLevel;
    if (level >= heroLevel(player)) return refuse(kNotAllowed);
    // Tries a command book first. Gems, at the price of one book, are charged only when paying
    // with a book failed.
    const bool paid = payGoods(player, kCommandBookType, kCommandBookCode) ||
                      payGems(player, tables.getFixedGoodData(kCommandBookType, kCommandBookCode).price);
    if (!paid) return refuse(kCannotAfford);

    // The chance is read from the row of the level being tried for: at level 4, that of level 5.
    const float chance =
        captainUpgradeChance(tables.getFixedCaptainUpgradeData(level + 1).value, vipPrivileges(player).proCapSucRate);
    const bool success = player.state<Dice>().succeeds(chance);
    if (success) ++level;
    return {{"success", success ? 1 : 0}};
}

Json exchangePrestige(Player& player, const Json& body) {
    const auto offer = std::ranges::find(kPrestigeOffers, body["type"].asInt(), &PrestigeOffer::type);
    int& today = player.state<PrestigeExchanges>().today;
    // The limit of one exchange a day covers all offers together. An unknown type is refused
    // before the offer is read.
    if (offer == kPrestigeOffers.end() || today > 0) return refuse(kNotAllowed);
    if (!pay(player, {{offer->inGems ? "Gold" : "R_Infect", offer->cost}})) return refuse(kCannotAfford);
    ++today;
    grant(player, {{"Prestige", offer->prestige}});
    return {{"getPrestige", offer->prestige}};
}

Json medalRanking(Player& player, const Json&) {
    struct Entry {
        std::string name;
        int level;
        std::int64_t medals;
    };
    const Role& role = player.state<Role>();
    // The player goes in first. As the sort is stable, the player stays ahead of neighbours with
    // equal medals.
    std::vector<Entry> entries{{role.name, role.hero.level, role.totalMedals}};
    for (const Neighbour& other : neighbours(player.world())) {
        // What the rank takes, and a little of the way to the next.
        const int medals = configTables(player).getFixedMedalsData(other.rank).needMedals + 37 * other.level;
        entries.push_back({other.name, other.level, medals});
    }
    // Sorts from most medals to fewest. The counts are still numbers here and become text only in
    // the reply, as text would put 900 above 1000.
    std::ranges::stable_sort(entries, std::greater(), &Entry::medals);
    return {{"rank", Json::arrayOf(entries, [](const Entry& entry) {
                 return Json::array({entry.name, entry.level, std::to_string(entry.medals)});
             })}};
}

Json changeName(Player& player, const Json& body) {
    const std::string name = body["newName"].asString();
    std::string& current = player.state<Role>().name;
    // The player's present name counts as taken too, so renaming to it costs nothing.
    if (name == current || findNeighbour(player.world(), name)) return refuse(kNameTaken);
    if (name.empty() || configTables(player).checkStringHaveBlackWord(name, false)) return refuse(kNotAllowed);
    // Kept in a variable because the reply reports the same price that was paid.
    const Json price{{"Gold", kRenameGems}};
    if (!pay(player, price)) return refuse(kCannotAfford);
    current = name;
    return {{"newName", name}, {"spend", price}};
}

}  // namespace

void installProfile(Registry& registry) {
    registry.on(SocketRequestType::UpgradeSkill, upgradeSkill);
    registry.on(SocketRequestType::ResetSkill, resetSkills);
    registry.on(GameOperateType::UpgradeCaptain, upgradeCaptain);
    registry.on(SocketRequestType::ExchangePrestige, exchangePrestige);
    registry.on(GameOperateType::GetMedalsRank, medalRanking);
    registry.on(SocketRequestType::ChangeName, changeName);
    registry.onRole([](Player& player, Json& document) {
        document.set("exPrestigeToday", std::to_string(player.state<PrestigeExchanges>().today));
    });
    // Without this the one exchange would stay used up for good.
    registry.onNewDay([](Player& player) { player.state<PrestigeExchanges>().today = 0; });
}

}  // namespace sandbox
