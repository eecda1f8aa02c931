/*
 * Lists and searches alliances, founds them, and takes players in. An application goes through
 * apply, which either sets a timer that admits the player or leaves the request to an officer, who
 * settles it in answerApplication; both ways end in welcome. Player and alliance data go out as
 * rows whose values are told apart by position alone, and generalDocument gathers them into the
 * full picture of one alliance. The joining reward is claimed separately, and once per player.
 */
#include <algorithm>

#include "engine/core/Utf8.h"
#include "sandbox/Names.h"
#include "sandbox/alliance/Alliance.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/world/Neighbours.h"

namespace sandbox {
namespace {

/// How long it takes to be let in: by an open alliance, and by a scripted leader.
constexpr double kAdmissionSeconds = 2;
constexpr double kApprovalSeconds = 30;

Alliances& alliances(Player& player) {
    return player.world().state<Alliances>();
}

// The order of the values is the message format, so a new one can't be put in between. Both powers
// travel as text.
Json baseRow(const UnionStruct& a) {
    return Json::array({a.rank,        a.id,
                        a.name,        a.level,
                        a.leaderName,  std::to_string(a.power),
                        a.memberCount, a.gold,
                        a.oath,        a.notice,
                        a.activityExp, a.joinType,
                        a.levelLimit,  std::to_string(a.powerLimit),
                        a.active1,     a.active2,
                        a.active3,     a.active4,
                        a.levelExp,    a.leaderCountry});
}

Json listRow(const UnionStruct& a) {
    return Json::array({a.rank, a.id, a.name, a.level, a.leaderName, std::to_string(a.power), a.memberCount, a.joinType,
                        a.levelLimit, std::to_string(a.powerLimit), a.oath});
}

Json memberRow(const Member& m) {
    return Json::array({m.id, m.name, m.level, m.power, m.contribution, m.rankingContribution, m.duty, m.signature,
                        m.offlineMinutes, m.dailyActive, m.exchangeGate});
}

// One flat row: the donations by resource, the dungeon attacks, the shares to receive and received
// by resource, then the garrison setting. A change to kResourceTypes shifts everything behind it.
Json personalRow(const PersonalRecord& record) {
    Json row = Json::array();
    const auto pushAmounts = [&row](const ResourcesData& amounts) {
        for (const ResourceType resource : kResourceTypes) row.push(amounts.get(resource));
    };
    pushAmounts(record.today.donations);
    row.push(record.today.dungeonAttacks);
    pushAmounts(record.today.shareToReceive);
    pushAmounts(record.today.shareReceived);
    return row.push(record.garrisonAcceptance);
}

Json generalDocument(Player& player, const Alliance& alliance) {
    const std::vector<UnionStruct> ranking = alliances(player).ranking();
    const auto techRow = [](const UnionTechStruct& tech) { return Json::array({tech.type, tech.level, tech.exp}); };
    const auto applicantRow = [](const Member& m) { return Json::array({m.id, m.name, m.level, m.power}); };
    // The base row comes from the ranking, so it shows the alliance as ranked there. The result of
    // the search is used unchecked, so the alliance has to be in the ranking.
    return {{"base", baseRow(*std::ranges::find(ranking, alliance.record.id, &UnionStruct::id))},
            {"technology", Json::arrayOf(alliance.technologies, techRow)},
            {"members", Json::arrayOf(alliance.members, memberRow)},
            {"apply", Json::arrayOf(alliance.applicants, applicantRow)},
            {"personal", personalRow(player.state<PersonalRecord>())}};
}

// Admits first, so that the document already lists the newcomer. A scripted member has no Player
// and gets no push.
void welcome(Alliance& alliance, const Member& member) {
    alliance.admit(member);
    if (Player* player = realPlayer(alliance.world(), member.id))
        player->push("joinUnionSuccess", generalDocument(*player, alliance));
}

/// Finds a part of a name, in either case, or an id.
Json search(Player& player, const Json& body) {
    const std::u32string wanted = folded(body["condition"].asString());
    const std::string id = body["condition"].asString();
    std::vector<UnionStruct> found = alliances(player).ranking();
    // A name matches by any part of it, an id only as a whole: "12" finds alliance 12 and one
    // called "Team 123", but not alliance 123. An empty condition is part of every name and lists
    // them all.
    std::erase_if(found, [&](const UnionStruct& alliance) {
        return folded(alliance.name).find(wanted) == std::u32string::npos && std::to_string(alliance.id) != id;
    });
    return {{"data", Json::arrayOf(found, listRow)}};
}

// The vip level is looked at first and makes the price an empty object. Any spendType other than
// Resources is charged in Gold.
Json foundingPrice(Player& player, const Json& body) {
    if (foundsUnionForFree(player.state<Role>().vip.level)) return Json::object();
    if (body["spendType"] == UnionPayment::Resources) return awardOf(kUnionFoundingResources);
    return {{"Gold", kUnionFoundingGems}};
}

Json create(Player& player, const Json& body) {
    enum { kNameTaken = 1, kAlreadyMember = 3, kBadText = 4 };
    const std::string name = body["uName"].asString();
    const std::string oath = body["uOath"].asString();
    if (allianceOf(player)) return refuse(kAlreadyMember);
    // Lengths are counted in characters, not bytes. The name must not be empty, while the oath may
    // be.
    if (name.empty() || engine::utf8::length(name) > kMaxUnionNameLength) return refuse(kBadText);
    if (engine::utf8::length(oath) > kMaxUnionTextLength) return refuse(kBadText);
    if (alliances(player).findByName(name)) return refuse(kNameTaken);
    const Json price = foundingPrice(player, body);
    // Comes after every other check, so a refused founding costs nothing.
    if (!pay(player, price)) return refuse(kCannotAfford);

    const int joinType = body["joinType"].asBool() ? kJoinByApplication : kJoinFreely;
    Alliance& alliance = alliances(player).found({.name = name, .level = 1, .oath = oath, .joinType = joinType});
    Member founder = newcomer(player);
    // Set before admitting, so the new alliance has its leader from the first member on, and
    // generalDocument below can show them.
    founder.duty = UnionDuty::Leader;
    alliance.admit(founder);
    return {{"spend", price}, {"general", generalDocument(player, alliance)}};
}

Json apply(Player& player, const Json& body) {
    // Counts on from kDissolved: kFull is 2, kAlreadyMember 3 and kRequirementNotMet 4, so the
    // order matters.
    enum { kAdmitted = -2, kDissolved = 1, kFull, kAlreadyMember, kRequirementNotMet };
    Alliance* alliance = alliances(player).find(body["unionId"].asInt());
    const Member applicant = newcomer(player);
    if (!alliance) return refuse(kDissolved);
    if (allianceOf(player)) return refuse(kAlreadyMember);
    if (isUnionFull(alliance->summary())) return refuse(kFull);
    if (!meetsJoinRequirement(alliance->record, applicant.level, applicant.power)) return refuse(kRequirementNotMet);

    alliance->addApplicant(applicant);
    const bool open = alliance->record.joinType == kJoinFreely;
    const bool ledByScript = !realPlayer(player.world(), alliance->leader()->id);
    // An open alliance lets the player in after 2 seconds, a scripted leader after 30. If a real
    // player leads and applications are required, no timer is set and the request waits for an
    // officer.
    if (open || ledByScript) {
        player.after(open ? kAdmissionSeconds : kApprovalSeconds, [alliance, applicant] {
            // Looked at again when the timer fires, since the alliance may have filled up or lost
            // its last member meanwhile. The pointer must still be valid then, so a dissolved
            // alliance has to stay in memory and is known by its empty member list.
            const bool hasRoom = !alliance->members.empty() && !isUnionFull(alliance->summary());
            // Removing comes first in the condition, so the application goes even if there is no
            // room. It fails when the request was refused in the meantime, and then nobody is
            // admitted.
            if (alliance->removeApplicant(applicant.id) && hasRoom) welcome(*alliance, applicant);
        });
    }
    // An open alliance answers kAdmitted at once, ahead of the timer; the alliance's data follow
    // with the push from welcome.
    return open ? Json{{"backCode", kAdmitted}} : Json();
}

Json answerApplication(Player& player, const Json& body) {
    enum { kNotAllowed = 1, kFull, kJoinedElsewhere };
    const Member* officer = membershipOf(player);
    if (!officer || !isOfficer(officer->duty)) return refuse(kNotAllowed);
    Alliance& alliance = *allianceOf(player);
    const int target = body["target"].asInt();

    switch (static_cast<UnionApplyOperate>(body["type"].asInt())) {
        case UnionApplyOperate::Accept: {
            const auto applicant = std::ranges::find(alliance.applicants, target, &Member::id);
            // The application may have gone since the officer's list was sent, and this is
            // reported as having joined elsewhere.
            if (applicant == alliance.applicants.end()) return refuse(kJoinedElsewhere);
            if (isUnionFull(alliance.summary())) return refuse(kFull);
            // Hands over a copy, as the iterator points into the list of applicants, which may
            // change while the member is admitted.
            welcome(alliance, Member(*applicant));
            return {};
        }
        case UnionApplyOperate::Refuse: alliance.removeApplicant(target); return {};
        case UnionApplyOperate::RefuseAll:
            alliance.applicants.clear();
            alliance.announce(UnionPushType::ApplicationRemoved);
            return {};
    }
    // Reached by a type that is none of the three operations.
    return refuse(kNotAllowed);
}

Json claimJoiningReward(Player& player, const Json&) {
    constexpr int kRefused = 1;
    // The exchange marks the reward as taken and returns the old mark. It isn't evaluated for a
    // player without an alliance, who can therefore still claim after joining one.
    if (!allianceOf(player) || std::exchange(player.state<PersonalRecord>().joiningRewardTaken, true))
        return refuse(kRefused);
    return {{"award", grant(player, {{"Gold", 100}, {"Goods_4_3", 5}})}};
}

/// One of the neighbours asks to join.
void sendApplicant(Player& player, const Json& argument) {
    Alliance* alliance = allianceOf(player);
    const Neighbour* neighbour = findNeighbour(player.world(), argument["name"].asString());
    if (!alliance || !neighbour) return;
    const Member applicant = newcomer(*neighbour);
    // A neighbour who already belongs to some alliance, this one or another, is not added.
    if (!alliances(player).ofMember(applicant.id)) alliance->addApplicant(applicant);
}

}  // namespace

/// The ids of the leaders that `paddedRanking` makes up, which no player has.
constexpr int kPaddedLeaders = 1'000'000'000;

void installJoining(Registry& registry) {
    registry.onChatRecord([](Player& player, Json& document) {
        if (const Alliance* alliance = allianceOf(player)) document.set("union", generalDocument(player, *alliance));
    });
    registry.onRole([](Player& player, Json& document) {
        document.set("recUnionAward", player.state<PersonalRecord>().joiningRewardTaken ? "1" : "0");
    });
    registry.on(GameOperateType::GetUnionRankList, [](Player& player, const Json&) -> Json {
        return {{"data", Json::arrayOf(alliances(player).ranking(), listRow)}};
    });
    registry.on(SocketRequestType::SearchUnion, search);
    registry.on(SocketRequestType::CreateUnion, create);
    registry.on(SocketRequestType::ApplyJoinUnion, apply);
    registry.on(SocketRequestType::ProcessUnionApply, answerApplication);
    registry.on(GameOperateType::RecUnionAward, claimJoiningReward);
    registry.cheat("applicant", sendApplicant);
    // Founds alliances of one member, weaker than any scripted one, until the ranking lists that many.
    registry.cheat("paddedRanking", [](Player& player, const Json& argument) {
        Alliances& all = alliances(player);
        // Starts at the present length, which also numbers the names and ids. With 12 listed and
        // 15 wanted it founds Legion 12 to Legion 14, and a later call for more goes on from 15.
        for (auto count = std::ssize(all.ranking()); count < argument["alliances"].asInt(); ++count) {
            Alliance& alliance = all.found({.name = fmt::format("Legion {}", count), .level = 1});
            Member leader;
            leader.id = kPaddedLeaders + static_cast<int>(count);
            leader.name = fmt::format("Warden {}", count);
            leader.level = 1;
            // Stays between 0 and 999 however many alliances are made.
            leader.power = static_cast<int>(count % 1000);
            leader.duty = UnionDuty::Leader;
            alliance.members.push_back(std::move(leader));
        }
    });
}

}  // namespace sandbox
