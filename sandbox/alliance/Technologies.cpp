/*
 * Takes donations to the alliance's technologies and turns the levels into bonuses. A donation is
 * checked, paid and counted in donate, then goes through addTechExp, which reads the technology
 * with techOf, works out the new level and writes it back with store. These two hide that the
 * alliance's own level is treated as a technology but lives in its record. The bonus handlers
 * answer facts raised elsewhere: they add to the totals inside the fact, and leave them alone for
 * a player without an alliance.
 */
#include "sandbox/alliance/Technologies.h"

#include <algorithm>

#include "sandbox/alliance/Activity.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/base/Output.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/production/Strength.h"
#include "sandbox/world/Marches.h"

namespace sandbox {
namespace {

constexpr int kNoSuchDonation = 1;
constexpr int kTechComplete = 3;
constexpr int kNoDonationsLeft = 4;
constexpr int kTechLocked = 5;

constexpr int kMonsterTypes = 4;

constexpr std::pair<ResourceType, Tech> kOutputTechs[] = {
    {ResourceType::Iron, Tech::Iron},   {ResourceType::Oil, Tech::Oil},       {ResourceType::Crystal, Tech::Crystal},
    {ResourceType::Virus, Tech::Virus}, {ResourceType::Infect, Tech::Infect},
};

constexpr std::pair<MonsterPropertyType, Tech> kPropertyTechs[] = {
    {MonsterPropertyType::Hit, Tech::Hit},
    {MonsterPropertyType::Dodge, Tech::Dodge},
    {MonsterPropertyType::Crit, Tech::Crit},
    {MonsterPropertyType::Armor, Tech::Armor},
};

/// The veteran's alliance is a few donations short of a level in Joint Mining.
constexpr UnionTechStruct kHomeTechnologies[] = {{2, 4, 118}, {3, 3, 41}, {4, 2, 12},
                                                 {5, 1, 30},  {6, 0, 9},  {7, 0, 22}};
// Only the experience is set for the home alliance, as its level comes from its charter.
constexpr int kHomeLevelExp = 1240;

// Returns a copy, so a change counts only once it goes through store. A technology without an
// entry comes back as a new struct that carries just its type.
UnionTechStruct techOf(const Alliance& alliance, int type) {
    if (type == kUnionLevelTech) return {type, alliance.record.level, alliance.record.levelExp};
    const auto tech = std::ranges::find(alliance.technologies, type, &UnionTechStruct::type);
    return tech != alliance.technologies.end() ? *tech : UnionTechStruct{type};
}

void store(Alliance& alliance, const UnionTechStruct& tech) {
    if (tech.type == kUnionLevelTech) {
        alliance.record.level = tech.level;
        alliance.record.levelExp = tech.exp;
    } else {
        // Removing the old entry first keeps one entry per type, which techOf relies on, as it
        // takes the first it finds. The list ends up in the order of the last change.
        std::erase_if(alliance.technologies, [&](const UnionTechStruct& old) { return old.type == tech.type; });
        alliance.technologies.push_back(tech);
    }
}

Json donate(Player& player, const Json& body) {
    Alliance* alliance = allianceOf(player);
    const auto type = body["tecType"].asIntIn(kUnionLevelTech, kUnionFundTech);
    const auto resource = toResourceType(body["useType"].asInt());
    const bool withGems = body["goldReplace"].asBool();
    if (!alliance) return refuse(kNoMember);
    if (!type || !resource || (withGems && !mayDonateGems(player.state<Role>().vip.level)))
        return refuse(kNoSuchDonation);
    if (alliance->record.level < getTechLimitLevel(*type)) return refuse(kTechLocked);
    if (techOf(*alliance, *type).level >= kMaxUnionLevel) return refuse(kTechComplete);

    ResourcesData& counts = player.state<PersonalRecord>().today.donations;
    // Tiers count today's donations by resource, whichever technology they went to: after two of
    // iron, the third is tier 3. Paying with gems uses up a tier of the resource it replaces.
    const int tier = static_cast<int>(counts.get(*resource)) + 1;
    if (tier > kUnionDonationTiers) return refuse(kNoDonationsLeft);
    const UnionDonation donation = getContributionSpendGet(*type, tier, withGems);
    const Json price{{std::string(withGems ? "Gold" : resourceKind(*resource).awardKey), donation.cost}};
    // Payment is the last thing that can fail. The count, the fund and the experience change only
    // after it, so a refusal uses up no tier.
    if (!pay(player, price)) return refuse(kCannotAfford);

    counts.add(*resource, 1);
    recordDeed(*alliance, *membershipOf(player), ActivityDeed::Donation, donation.contribution);
    alliance->record.gold += donation.fund;
    alliance->announce(UnionPushType::RunningValues, {{"gold", donation.fund}}, Timing::AfterReply);
    addTechExp(*alliance, *type, donation.techExp);
    Json award{{"Prestige", donation.prestige}};
    // Left out when there is none, so the award doesn't list goods with an amount of 0.
    if (donation.honour > 0) award.set("Goods_4_3", donation.honour);
    return {{"useType", *resource}, {"spend", price}, {"award", grant(player, award)}};
}

void addOutputBonus(Player& player, const OutputBonusesWanted& wanted) {
    const Alliance* alliance = allianceOf(player);
    if (!alliance) return;
    // The general technology counts for whichever resource is asked about, on top of that
    // resource's own. With both at level 4, iron gains 0.02 + 0.02 = 0.04.
    wanted.bonuses.research += techBonus(*alliance, Tech::Output);
    for (const auto& [resource, tech] : kOutputTechs) {
        if (resource == wanted.resource) wanted.bonuses.research += techBonus(*alliance, tech);
    }
}

void addMonsterBonuses(Player& player, const BonusesWanted& wanted) {
    const Alliance* alliance = allianceOf(player);
    if (!alliance) return;
    // Monster types count from 1, so the rates are filled from index 1 to 4.
    for (int type = 1; type <= kMonsterTypes; ++type) {
        wanted.bonuses.attackRates[type] += techBonus(*alliance, Tech::Attack);
        wanted.bonuses.hpRates[type] += techBonus(*alliance, Tech::Health);
    }
    for (const auto& [property, tech] : kPropertyTechs)
        wanted.bonuses.properties[property] += techBonus(*alliance, tech);
}

}  // namespace

// There are three rates per level. At level 10, Spoils gives 0.25, Hit gives 0.025 and Iron gives
// 0.05. The range test needs Hit, Dodge, Crit and Armor to stay next to each other in the enum.
float techBonus(const Alliance& alliance, Tech tech) {
    const auto level = static_cast<float>(techOf(alliance, static_cast<int>(tech)).level);
    if (tech == Tech::Shares || tech == Tech::Spoils) return 0.025f * level;
    return (tech >= Tech::Hit && tech <= Tech::Armor ? 0.0025f : 0.005f) * level;
}

// Types without levels are ignored. The announcement carries the experience gained, not the total,
// and the log gets a single entry with the final level, however many levels were passed.
void addTechExp(Alliance& alliance, int type, int exp) {
    if (!techHasLevels(type)) return;
    const UnionTechStruct before = techOf(alliance, type);
    const UnionTechStruct after = withTechExp(before, exp);
    store(alliance, after);
    alliance.announce(UnionPushType::RunningValues, {{"tecType", type}, {"tecExp", exp}}, Timing::AfterReply);
    if (after.level > before.level)
        alliance.log(UnionEventType::TechLevelUp, {std::to_string(type), std::to_string(after.level)});
}

void installTechnologies(Registry& registry) {
    registry.on(SocketRequestType::UnionContribution, donate);
    registry.onFact<OutputBonusesWanted>(addOutputBonus);
    registry.onFact<BonusesWanted>(addMonsterBonuses);
    registry.onFact<MarchBonusesWanted>([](Player& player, const MarchBonusesWanted& wanted) {
        // Marches get the plain level here, not a fraction from techBonus.
        if (const Alliance* alliance = allianceOf(player))
            wanted.bonuses.loadTechLevel = techOf(*alliance, static_cast<int>(Tech::Load)).level;
    });
    registry.onNewPlayer([](Player& player) {
        Alliance* home = allianceOf(player);
        // The player must have been seated in the alliance by now. The test for an empty list
        // keeps a later player from resetting technologies that are already there.
        if (!home || !home->technologies.empty()) return;
        home->record.levelExp = kHomeLevelExp;
        for (const UnionTechStruct& tech : kHomeTechnologies) store(*home, tech);
    });
    // Overwrites level and experience as given, without the announcement or log entry of
    // addTechExp.
    registry.cheat("technology", [](Player& player, const Json& row) {
        const UnionTechStruct tech = UnionTechStruct::fromRow(row);
        if (Alliance* alliance = allianceOf(player); alliance && techHasLevels(tech.type)) store(*alliance, tech);
    });
}

}  // namespace sandbox
