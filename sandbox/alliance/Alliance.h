#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "alliance/rules/UnionMembership.h"
#include "alliance/rules/UnionRules.h"
#include "base/rules/ResourcesData.h"
#include "sandbox/Player.h"

namespace sandbox {

struct Neighbour;

/// A member or an applicant, real or scripted. `exchangeGate` counts the days since joining.
struct Member : UnionPlayerStruct {
    std::string country;
};

/// The "backCode" of a request that only a member may make.
inline constexpr int kNoMember = 1;

/// Where an announcement goes while a request is being served. The members' screens read the model when the reply
/// comes; the shop and the donations redraw at the announcement, and need what the reply has brought by then.
enum class Timing { BeforeReply, AfterReply };

/// The player has quit their alliance, or was expelled.
struct LeftAlliance {};

/// One alliance, from its founding to the end of the world; one that was dissolved has no members. Whatever changes
/// here is announced to the real players among them.
class Alliance {
public:
    Alliance(World& world, UnionStruct founded) : record(std::move(founded)), world_(world) {}

    World& world() const { return world_; }

    /// The record, with its leader, power and number of members worked out. Its rank is `Alliances::ranking`'s.
    UnionStruct summary();
    /// Null for anyone who is no member. Good until someone joins or leaves.
    Member* findMember(int id);
    Member* leader();
    int deputyCount() const;

    /// Pushes "unionOperateMessage".
    void announce(UnionPushType type, Json members = {}, Timing timing = Timing::BeforeReply);
    /// Adds a line to the event log, and announces it.
    void log(UnionEventType type, std::initializer_list<std::string> arguments, double secondsAgo = 0);
    /// Newest first, as the reply "getEventRecord" has them.
    Json logRows() const { return Json::arrayOf(log_); }

    /// Makes a plain member of someone who is in no alliance, and ends their applications.
    void admit(Member newcomer);
    void removeMember(int id);
    /// Removes a member, and tells them who did it.
    void expel(int id, std::string officer);
    /// Whoever led until now becomes a plain member when `duty` is the leader's.
    void appoint(Member& member, UnionDuty duty);
    void addApplicant(Member applicant);
    /// False when there was no such applicant.
    bool removeApplicant(int id);
    /// Earns a member contribution, or spends it when negative, and counts activity of the day.
    void addContribution(Member& member, int amount, int activity = 0, Timing timing = Timing::BeforeReply);

    /// A feature's own state for this alliance, made on first use by `T(Alliance&)` or else by `T()`.
    template <class T>
    T& state() {
        return states_.get<T>(*this);
    }
    /// The same, but forgotten at midnight.
    template <class T>
    T& today() {
        return dailyStates_.get<T>(*this);
    }
    void startNewDay();

    UnionStruct record;
    std::vector<UnionTechStruct> technologies;
    std::vector<Member> members;
    std::vector<Member> applicants;

private:
    World& world_;
    std::deque<Json> log_;
    int lastEventId_ = 0;
    TypeMap states_;
    TypeMap dailyStates_;
};

/// All alliances: `world.state<Alliances>()`. It starts with the scripted ones.
class Alliances {
public:
    explicit Alliances(World& world);

    /// Gives the record the next id. The alliance has no members yet.
    Alliance& found(UnionStruct record);
    /// These three are null when there is none, or none any more.
    Alliance* find(int allianceId);
    Alliance* findByName(std::string_view name);
    Alliance* ofMember(int heroId);
    /// The summaries, strongest first and with their ranks.
    std::vector<UnionStruct> ranking();
    void withdrawApplications(int heroId);

private:
    World& world_;
    std::deque<Alliance> all_;
};

/// What a player has done and is owed in their alliance: `player.state<PersonalRecord>()`.
struct PersonalRecord {
    /// Starts afresh at midnight.
    struct Day {
        /// How many times each resource was donated.
        ResourcesData donations;
        int dungeonAttacks = 0;
        ResourcesData shareToReceive;
        ResourcesData shareReceived;
    };

    Day today;
    int garrisonAcceptance = 0;
    bool joiningRewardTaken = false;
};

/// A player's id as alliances know it.
int heroNumber(const Player& player);
/// Null for someone scripted.
Player* realPlayer(World& world, int heroId);
/// Null for a player who has none.
Alliance* allianceOf(Player& player);
/// The player's own entry among the members, or null.
Member* membershipOf(Player& player);
bool areAllies(Player& player, int heroId);

/// Someone as they would enter an alliance.
Member newcomer(Player& player);
Member newcomer(const Neighbour& neighbour);
/// Pushes "beUnionOperate", if the member is a real player.
void tell(World& world, int heroId, UnionNoticeType notice);

}  // namespace sandbox
