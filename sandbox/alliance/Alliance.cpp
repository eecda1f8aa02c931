/*
 * Keeps the alliances' rosters, applications, event logs and contributions, and pushes changes to
 * those members who are real players. Alliances holds them in a deque that grows but never
 * shrinks, so an id doubles as a position, and a dissolved alliance stays as one without members.
 * allianceOf finds a player's alliance by trying findMember on one after another. Stored members
 * carry copies of a player's name, level and power, refreshed on lookup or in a summary. An
 * announcement reaches whoever is in the list at that moment, so the order of list change and
 * announcement decides who hears it.
 */
#include "sandbox/alliance/Alliance.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "sandbox/alliance/Scripted.h"
#include "sandbox/base/Role.h"
#include "sandbox/production/Strength.h"
#include "sandbox/world/Neighbours.h"
#include "shell/rules/Text.h"

namespace sandbox {
namespace {

constexpr std::size_t kLogLength = 30;

/// A real player may have grown, or changed their name, since they joined.
void bringUpToDate(World& world, Member& member) {
    Player* player = realPlayer(world, member.id);
    if (!player) return;
    const Member now = newcomer(*player);
    // Duty, contribution and the daily counters belong to the membership and stay as they are.
    member.name = now.name;
    member.level = now.level;
    member.power = now.power;
}

/// Whatever is logged or told about a member carries the name they have now.
Member& currentName(World& world, Member& member) {
    if (Player* player = realPlayer(world, member.id)) member.name = player->state<Role>().name;
    return member;
}

Json introduce(const Member& member) {
    return {{"id", member.id}, {"name", member.name}, {"level", member.level}, {"power", member.power}};
}

/// Spaces separate the arguments, so those within a name become no-break spaces.
std::string eventContent(std::initializer_list<std::string> arguments) {
    std::string text;
    // "Red Fox" and "Ann" become two arguments with one plain space between them; the trim drops
    // the space after the last.
    for (const std::string& argument : arguments) text += GeneralMethod::CSreplace(argument, " ", "\u00A0") + " ";
    return GeneralMethod::myBase64Encode(GeneralMethod::trim(text));
}

}  // namespace

UnionStruct Alliance::summary() {
    // Works on a copy, so the sums never build up in the record from one call to the next. The
    // members themselves are refreshed in place.
    UnionStruct summary = record;
    summary.memberCount = static_cast<int>(members.size());
    for (Member& member : members) {
        bringUpToDate(world_, member);
        summary.power += member.power;
    }
    if (const Member* head = leader()) {
        summary.leaderName = head->name;
        summary.leaderCountry = head->country;
    }
    return summary;
}

Member* Alliance::findMember(int id) {
    const auto member = std::ranges::find(members, id, &Member::id);
    return member != members.end() ? &currentName(world_, *member) : nullptr;
}

Member* Alliance::leader() {
    const auto member = std::ranges::find(members, UnionDuty::Leader, &Member::duty);
    return member != members.end() ? &currentName(world_, *member) : nullptr;
}

int Alliance::deputyCount() const {
    return static_cast<int>(std::ranges::count(members, UnionDuty::DeputyLeader, &Member::duty));
}

void Alliance::announce(UnionPushType type, Json push, Timing timing) {
    push.set("type", type);
    // Both pushes take the same arguments, so a pointer to the chosen method serves the whole
    // loop.
    const auto send = timing == Timing::BeforeReply ? &Player::pushBeforeReply : &Player::push;
    for (const Member& member : members) {
        if (Player* player = realPlayer(world_, member.id)) (player->*send)("unionOperateMessage", push);
    }
}

void Alliance::log(UnionEventType type, std::initializer_list<std::string> arguments, double secondsAgo) {
    // Ids go on counting when old lines drop off the log, so none is used twice within an
    // alliance.
    const int id = ++lastEventId_;
    const std::string content = eventContent(arguments);
    // A positive secondsAgo dates the line back; the text below gives the moment in UTC.
    const auto moment = static_cast<std::time_t>(world_.now() - secondsAgo);
    const std::string time = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(moment));
    log_.push_front(Json::array({id, type, content, time}));
    if (log_.size() > kLogLength) log_.pop_back();
    announce(UnionPushType::RunningValues, {{"eventType", type}, {"id", id}, {"content", content}, {"time", time}});
}

void Alliance::admit(Member newcomer) {
    // Announced and logged before the newcomer is in the list, so the push goes to the existing
    // members alone. The list takes the newcomer last because the move empties the argument that
    // the earlier steps read.
    announce(UnionPushType::Joined, introduce(newcomer).set("lastLogin", newcomer.offlineMinutes));
    log(UnionEventType::Joined, {newcomer.name});
    world_.state<Alliances>().withdrawApplications(newcomer.id);
    members.push_back(std::move(newcomer));
}

void Alliance::removeMember(int id) {
    // Erased first, so the one leaving does not get the announcement, and whoever handles
    // LeftAlliance already finds the player outside this alliance.
    std::erase_if(members, [id](const Member& member) { return member.id == id; });
    announce(UnionPushType::Left, {{"id", id}});
    if (Player* player = realPlayer(world_, id)) player->emit(LeftAlliance{});
}

void Alliance::expel(int id, std::string officer) {
    const Member* member = findMember(id);
    if (!member) return;
    // A copy, because removeMember erases the entry that the pointer refers to.
    const std::string name = member->name;
    removeMember(id);
    log(UnionEventType::Expelled, {name, std::move(officer)});
    tell(world_, id, UnionNoticeType::Expelled);
}

void Alliance::appoint(Member& member, UnionDuty duty) {
    if (duty == UnionDuty::Leader) {
        // Looked up before the new duty is set, or the search could find the new leader instead.
        // Without a leader, the push gives 0 as the old id.
        Member* old = leader();
        if (old) old->duty = UnionDuty::Member;
        announce(UnionPushType::LeaderChanged,
                 {{"old", old ? old->id : 0}, {"new", member.id}, {"newName", member.name}});
    } else {
        announce(isOfficer(duty) ? UnionPushType::Promoted : UnionPushType::Dismissed, {{"id", member.id}});
    }
    member.duty = duty;
}

void Alliance::addApplicant(Member applicant) {
    // A repeated application is dropped silently, which keeps one entry per applicant.
    if (std::ranges::find(applicants, applicant.id, &Member::id) != applicants.end()) return;
    announce(UnionPushType::Applied, introduce(applicant));
    applicants.push_back(std::move(applicant));
}

bool Alliance::removeApplicant(int id) {
    // Nothing is announced unless an entry went, so withdrawApplications can call this on every
    // alliance without noise where the hero had not applied.
    if (std::erase_if(applicants, [id](const Member& applicant) { return applicant.id == id; }) == 0) return false;
    announce(UnionPushType::ApplicationRemoved, {{"id", id}});
    return true;
}

void Alliance::addContribution(Member& member, int amount, int activity, Timing timing) {
    member.contribution += amount;
    // Spending does not lower the ranking: an amount of -50 takes 50 off the contribution, leaves
    // this figure alone, and is pushed as number 50 with increase false.
    member.rankingContribution += std::max(amount, 0);
    member.dailyActive += activity;
    announce(UnionPushType::Contribution,
             {{"id", member.id}, {"number", std::abs(amount)}, {"increase", amount > 0}, {"active", activity}}, timing);
}

void Alliance::startNewDay() {
    // Destroys what today() handed out, so references to that state must not be kept across
    // midnight.
    dailyStates_ = {};
    record.activityExp = decayedActivityExp(record.activityExp);
    record.active1 = record.active2 = record.active3 = record.active4 = 0;
    for (Member& member : members) {
        member.dailyActive = 0;
        ++member.exchangeGate;
    }
    announce(UnionPushType::DailyReset);
}

Alliances::Alliances(World& world) : world_(world) {
    // Passes itself along because world.state<Alliances>() has no object stored until this
    // constructor returns; asking for it in the meantime would start building another.
    foundScriptedAlliances(*this, world);
}

Alliance& Alliances::found(UnionStruct record) {
    // The first alliance gets id 1 at index 0, and find() relies on this. Appending to a deque
    // leaves references to earlier alliances good.
    record.id = static_cast<int>(all_.size()) + 1;
    return all_.emplace_back(world_, std::move(record));
}

Alliance* Alliances::find(int allianceId) {
    if (allianceId < 1 || allianceId > std::ssize(all_)) return nullptr;
    Alliance& alliance = all_[allianceId - 1];
    return alliance.members.empty() ? nullptr : &alliance;
}

Alliance* Alliances::findByName(std::string_view name) {
    for (Alliance& alliance : all_) {
        if (alliance.record.name == name && !alliance.members.empty()) return &alliance;
    }
    return nullptr;
}

Alliance* Alliances::ofMember(int heroId) {
    for (Alliance& alliance : all_) {
        if (alliance.findMember(heroId)) return &alliance;
    }
    return nullptr;
}

std::vector<UnionStruct> Alliances::ranking() {
    std::vector<UnionStruct> summaries;
    for (Alliance& alliance : all_) {
        if (!alliance.members.empty()) summaries.push_back(alliance.summary());
    }
    // Equal powers keep the order of founding and still get different ranks.
    std::ranges::stable_sort(summaries, std::greater(), &UnionStruct::power);
    int rank = 0;
    for (UnionStruct& summary : summaries) summary.rank = ++rank;
    return summaries;
}

void Alliances::withdrawApplications(int heroId) {
    for (Alliance& alliance : all_) alliance.removeApplicant(heroId);
}

int heroNumber(const Player& player) {
    return myConvert<int>(player.id());
}

Player* realPlayer(World& world, int heroId) {
    // Player 100001 is found under "100001"; a scripted member's number matches no player, which
    // is how the two kinds are told apart.
    return world.findPlayer(std::to_string(heroId));
}

Alliance* allianceOf(Player& player) {
    return player.world().state<Alliances>().ofMember(heroNumber(player));
}

Member* membershipOf(Player& player) {
    Alliance* alliance = allianceOf(player);
    return alliance ? alliance->findMember(heroNumber(player)) : nullptr;
}

bool areAllies(Player& player, int heroId) {
    Alliance* alliance = allianceOf(player);
    // Also true for the player's own number, as they are a member too.
    return alliance && alliance->findMember(heroId);
}

Member newcomer(Player& player) {
    const Role& role = player.state<Role>();
    return {{.id = heroNumber(player), .name = role.name, .level = role.hero.level, .power = battlePower(player)},
            role.locale};
}

Member newcomer(const Neighbour& neighbour) {
    const int id = myConvert<int>(neighbour.id);
    return {{.id = id, .name = neighbour.name, .level = neighbour.level, .power = neighbour.power}, neighbour.country};
}

void tell(World& world, int heroId, UnionNoticeType notice) {
    if (Player* player = realPlayer(world, heroId)) player->push("beUnionOperate", {{"type", notice}});
}

}  // namespace sandbox
