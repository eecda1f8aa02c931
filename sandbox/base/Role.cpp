/*
 * Keeps a player's identity and progress, and derives from them the figures that other features
 * ask for. A new player's role is filled once, written into the role document on request, and
 * changed by the naming request, the daily reset and a cheat. The helpers read the current state
 * on each call and combine it with config tables shared through the world, so nothing derived is
 * stored here.
 */
#include "sandbox/base/Role.h"

#include <algorithm>
#include "sandbox/world/Neighbours.h"

namespace sandbox {
namespace {

struct GeneralTables {
    explicit GeneralTables(World& world) : tables(ConfigTables::load(world.packPath(""))) {}
    ConfigTables tables;
};

void createRole(Player& player) {
    Role& role = player.state<Role>();
    // Takes the last three characters of the id. The max keeps the unsigned subtraction from
    // wrapping on a short id: "10042" gives "Survivor042" and "7" gives "Survivor7".
    role.name = "Survivor" + player.id().substr(std::max<std::size_t>(player.id().size(), 3) - 3);
    // A newcomer keeps the defaults of Role for everything else, so the guide starts at its
    // prologue.
    if (!player.isVeteran()) return;

    role.name = "Ironbloom";
    role.nameConfirmed = true;
    role.guide = NewbieGuideStage::Finished;
    role.hero = {24, 3000};
    role.vip = {3, 1400};
    role.prestige = {15, 600};
    role.captainLevel = 18;
    role.totalMedals = 52000;
    role.todayMedals = 120;
}

void describeRole(Player& player, Json& document) {
    const Role& role = player.state<Role>();
    // The document carries numbers as text; the flag nameConfirmed passes through here too and
    // becomes "0" or "1".
    const auto text = [](std::int64_t number) { return std::to_string(number); };
    document.merge({{"locale", role.locale},
                    {"positionX", text(role.x)},
                    {"positionY", text(role.y)},
                    {"hero_id", player.id()},
                    {"hero_name", role.name},
                    {"sex", text(role.sex)},
                    {"confirmName", text(role.nameConfirmed)},
                    {"hero_level", text(role.hero.level)},
                    {"hero_exp", text(role.hero.exp)},
                    {"vip_level", text(role.vip.level)},
                    {"vip_exp", text(role.vip.exp)},
                    {"prestige_level", text(role.prestige.level)},
                    {"prestige_exp", text(role.prestige.exp)},
                    {"captainLevel", text(role.captainLevel)},
                    // No rank here is won against other players, so the client derives it from the medals.
                    {"medalsLevel", "0"},
                    {"todayMedals", text(role.todayMedals)},
                    {"totalMedals", text(role.totalMedals)},
                    {"newGuide", text(static_cast<int>(role.guide))}});
}

// Each plain read passes the current value as its fallback, so a cheat can name just the fields it
// wants to change.
void changeRole(Player& player, const Json& fields) {
    Role& role = player.state<Role>();
    role.name = fields["name"].asString(role.name);
    role.nameConfirmed = fields["named"].asBool(role.nameConfirmed);
    role.sex = fields["sex"].asInt(role.sex);
    role.guide = static_cast<NewbieGuideStage>(fields["guide"].asInt(static_cast<int>(role.guide)));
    role.captainLevel = fields["captain"].asInt(role.captainLevel);
    role.totalMedals = fields["medals"].asInt64(role.totalMedals);
    // A new level resets the experience, so this must come before "exp" is read: level 10 with exp
    // 50 gives {10, 50}, while the other order would end at {10, 0}.
    if (const auto level = fields["level"].asIntIn(1, kMaxHeroLevel)) role.hero = {*level, 0};
    role.hero.exp = fields["exp"].asInt(role.hero.exp);
    if (const auto level = fields["prestige"].asIntIn(0, kMaxPrestigeLevel)) role.prestige = {*level, 0};
    if (const auto level = fields["vip"].asIntIn(0, kMaxVipLevel)) {
        // Unlike the hero and prestige, VIP experience is set to the level's needExp and not to 0.
        role.vip = {*level, configTables(player).getFixedLevelVipData(*level).needExp};
    }
}

}  // namespace

const ConfigTables& configTables(World& world) {
    // The reference points into a table the world owns, so it must not be kept longer than the
    // world.
    return world.table<GeneralTables>().tables;
}

int heroLevel(Player& player) {
    return player.state<Role>().hero.level;
}

int medalRank(Player& player) {
    // Passes 0, the same medalsLevel that describeRole sends, so both sides work from the same
    // figure.
    return medalsLevel(configTables(player), 0, player.state<Role>().totalMedals, heroLevel(player));
}

VipConfigStruct vipPrivileges(Player& player) {
    return configTables(player).getFixedLevelVipData(player.state<Role>().vip.level);
}

int slotCapacity(Player& player) {
    return armySize(configTables(player), heroLevel(player), player.state<Role>().captainLevel, medalRank(player));
}

void installRole(Registry& registry) {
    registry.on(SocketRequestType::SetHeroName, [](Player& player, const Json& body) -> Json {
        const std::string name = body["heroName"].asString();
        // Checked before anything is written, so a refused name leaves the role unchanged.
        if (findNeighbour(player.world(), name)) return refuse(kNameTaken);
        Role& role = player.state<Role>();
        role.name = name;
        role.sex = body["sex"].asInt();
        role.nameConfirmed = true;
        return {};
    });
    registry.onNewPlayer(createRole);
    registry.onRole(describeRole);
    registry.onPersonalData([](Player& player, Json& document) {
        document.set("geneCopyAvailable", heroLevel(player) >= kGeneSystemLevel);
    });
    // Only the day's count is cleared; totalMedals, on which the rank rests, stays.
    registry.onNewDay([](Player& player) { player.state<Role>().todayMedals = 0; });
    registry.cheat("role", changeRole);
}

}  // namespace sandbox
