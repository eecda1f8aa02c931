/*
 * Changes the duties of an alliance's members, lets them leave, and edits the alliance's settings
 * and their signatures. A member operation goes from processOperation to operate, which finds the
 * actor and the target, asks mayOperate about their duties and then acts or hands over to quit,
 * takeDeputySeat or impeach; the resulting Code is the reply's backCode. Duties change through
 * Alliance::appoint, except when two members swap theirs in impeach. The cheats at the end skip
 * the permission check, and those that can take the leader's duty away call stepDown first, so
 * that another member leads.
 */
#include <algorithm>

#include "engine/core/Utf8.h"
#include "sandbox/alliance/Alliance.h"
#include "sandbox/alliance/Installers.h"

namespace sandbox {
namespace {

/// The "backCode"s of the member operations. The last one is worded by the operation.
enum Code { kDissolved = -2, kDone = -1, kNotAllowed = 1, kTargetHasLeft = 2, kNoSeat = 3, kNotAwayLongEnough = 3 };

// Takes the duty apart from the member, because a dismissal logs the duty that is lost and an
// appointment the one that is gained.
void logDuty(Alliance& alliance, UnionEventType event, const Member& member, UnionDuty duty) {
    alliance.log(event, {member.name, std::to_string(static_cast<int>(duty))});
}

/// Gives a member a duty that they did not ask for, and tells them.
void reassign(Alliance& alliance, Member& member, UnionDuty duty) {
    if (isOfficer(duty)) {
        logDuty(alliance, UnionEventType::Appointed, member, duty);
    } else {
        // Has to come before appoint, which replaces the duty that this entry names.
        logDuty(alliance, UnionEventType::Dismissed, member, member.duty);
    }
    alliance.appoint(member, duty);
    // Indexed by the duty's number, so the order must follow UnionDuty: 0 is a plain member, 1 a
    // deputy, 2 the leader. A further duty would need an entry here, or the index runs past the
    // end.
    constexpr UnionNoticeType kByDuty[]{UnionNoticeType::Dismissed, UnionNoticeType::Promoted,
                                        UnionNoticeType::MadeLeader};
    tell(alliance.world(), member.id, kByDuty[static_cast<int>(duty)]);
}

// Takes the member by value, since removeMember deletes the record in the alliance and the name is
// still needed for the log. A leader can quit only as the last member, and that dissolves the
// alliance.
Code quit(Alliance& alliance, const Member member) {
    if (member.duty == UnionDuty::Leader && alliance.members.size() > 1) return kNotAllowed;
    alliance.removeMember(member.id);
    alliance.log(UnionEventType::Left, {member.name});
    return alliance.members.empty() ? kDissolved : kDone;
}

// The price is taken after both checks, so a refusal costs nothing. Having exactly
// kDeputySeatContribution is enough. The member asked for the seat, so unlike reassign this sends
// no notice.
Code takeDeputySeat(Alliance& alliance, Member& member) {
    if (member.contribution < kDeputySeatContribution) return kNotAllowed;
    if (alliance.deputyCount() >= kMaxDeputyLeaders) return kNoSeat;
    alliance.addContribution(member, -kDeputySeatContribution);
    alliance.appoint(member, UnionDuty::DeputyLeader);
    logDuty(alliance, UnionEventType::TookOffice, member, member.duty);
    return kDone;
}

Code impeach(Alliance& alliance, Member& successor, Member& absentee) {
    // Exactly kImpeachAfterDays is still too short; the absence must be longer.
    if (offlineDays(absentee.offlineMinutes) <= kImpeachAfterDays) return kNotAwayLongEnough;
    if (absentee.duty == UnionDuty::Leader) {
        alliance.appoint(successor, UnionDuty::Leader);
    } else {
        // The two trade places: the absentee gets the successor's old duty. The number of deputies
        // stays the same, which is why no free seat is needed here.
        std::swap(successor.duty, absentee.duty);
        alliance.announce(UnionPushType::DeputyReplaced, {{"old", absentee.id}, {"new", successor.id}});
    }
    logDuty(alliance, UnionEventType::TookOffice, successor, successor.duty);
    return kDone;
}

Code operate(Player& player, UnionOperateType type, int targetId) {
    using enum UnionOperateType;
    Member* actor = membershipOf(player);
    if (!actor) return kDissolved;
    Alliance& alliance = *allianceOf(player);
    // Quitting and taking a seat concern the actor, so the target in the request is ignored for
    // them.
    Member* target = type == Quit || type == TakeDeputySeat ? actor : alliance.findMember(targetId);
    if (!target) return kTargetHasLeft;
    if (!mayOperate(type, actor->duty, target->duty)) return kNotAllowed;

    // The cases that break have succeeded and answer kDone. The last three return the code that
    // their own function chose.
    switch (type) {
        case Transfer: reassign(alliance, *target, UnionDuty::Leader); break;
        case Expel: alliance.expel(targetId, actor->name); break;
        case Promote:
            if (alliance.deputyCount() >= kMaxDeputyLeaders) return kNoSeat;
            reassign(alliance, *target, UnionDuty::DeputyLeader);
            break;
        case Dismiss: reassign(alliance, *target, UnionDuty::Member); break;
        case Quit: return quit(alliance, *actor);
        case TakeDeputySeat: return takeDeputySeat(alliance, *actor);
        case Impeach: return impeach(alliance, *actor, *target);
    }
    return kDone;
}

// The type goes back with the code because the code alone is ambiguous: 3 means no free seat for
// one operation and too short an absence for another.
Json processOperation(Player& player, const Json& body) {
    const int type = body["type"].asInt();
    return {{"backCode", operate(player, static_cast<UnionOperateType>(type), body["target"].asInt())}, {"type", type}};
}

Json editSettings(Player& player, const Json& body) {
    const Member* officer = membershipOf(player);
    if (!officer || !isOfficer(officer->duty)) return refuse(kNotAllowed);
    Alliance& alliance = *allianceOf(player);
    UnionStruct& record = alliance.record;
    record.joinType = body["joinType"].asBool() ? kJoinByApplication : kJoinFreely;
    // Limits out of range are pulled to the nearest bound instead of being refused, so -5 is
    // stored as 0.
    record.levelLimit = std::clamp(body["levelLimit"].asInt(), 0, kMaxUnionLevelLimit);
    record.powerLimit = std::clamp(body["powerLimit"].asInt(), 0, kMaxUnionPowerLimit);
    record.oath = body["uOath"].asString();
    record.notice = body["uPost"].asString();
    const Json settings =
        Json::array({record.joinType, record.levelLimit, record.powerLimit, record.oath, record.notice});
    // The new settings reach the members by this push, in a fixed order without names; the reply
    // itself is empty.
    alliance.announce(UnionPushType::Settings, {{"data", settings}});
    return {};
}

Json editSignature(Player& player, const Json& body) {
    Member* member = membershipOf(player);
    const std::string signature = body["signature"].asString();
    if (!member) return refuse(kDissolved);
    // Counts characters and not bytes, so accented letters don't shorten what may be written. A
    // longer text is refused whole, and the old signature stays.
    if (engine::utf8::length(signature) > kMaxUnionTextLength) return refuse(kNotAllowed);
    member->signature = signature;
    allianceOf(player)->announce(UnionPushType::Signature, {{"id", member->id}, {"signature", signature}});
    return {};
}

/// If the player leads, the longest-serving other member takes over.
void stepDown(Alliance& alliance, const Member& own) {
    // Takes the first other member in the list, which is the longest-serving one as long as the
    // list stays in the order of joining.
    const auto heir = std::ranges::find_if(alliance.members, [&](const Member& other) { return other.id != own.id; });
    if (own.duty == UnionDuty::Leader && heir != alliance.members.end()) alliance.appoint(*heir, UnionDuty::Leader);
}

void beExpelled(Player& player, const Json&) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return;
    stepDown(*alliance, *membershipOf(player));
    // The leader is looked up after stepDown, so when the leader is expelled, the heir is named as
    // the one who did it. A lone member has no heir and is named as their own expeller.
    alliance->expel(heroNumber(player), alliance->leader()->name);
}

void changeDuty(Player& player, const Json& argument) {
    Member* own = membershipOf(player);
    const auto duty = argument["duty"].asIntIn(0, static_cast<int>(UnionDuty::Leader));
    // A lone member is left alone, because nobody else could lead if they got a lower duty.
    if (!own || !duty || allianceOf(player)->members.size() == 1) return;
    stepDown(*allianceOf(player), *own);
    reassign(*allianceOf(player), *own, static_cast<UnionDuty>(*duty));
}

/// Of the member called "name", or else of the player. Only the contribution is announced.
void changeMember(Player& player, const Json& fields) {
    Alliance* alliance = allianceOf(player);
    if (!alliance) return;
    const std::string name = fields["name"].asString(membershipOf(player)->name);
    const auto member = std::ranges::find(alliance->members, name, &Member::name);
    if (member == alliance->members.end()) return;
    member->offlineMinutes = fields["offlineMinutes"].asInt(member->offlineMinutes);
    member->exchangeGate = fields["days"].asInt(member->exchangeGate);
    // addContribution takes a difference: going from 120 to 200 adds 80, and a field left out adds
    // 0.
    alliance->addContribution(*member, fields["contribution"].asInt(member->contribution) - member->contribution);
}

}  // namespace

void installDuties(Registry& registry) {
    registry.on(SocketRequestType::ProcessUnionOperate, processOperation);
    registry.on(SocketRequestType::UnionEdit, editSettings);
    registry.on(SocketRequestType::EditSignature, editSignature);
    // Before the login nobody hears of it, so the player simply starts without an alliance.
    registry.cheat("noAlliance", beExpelled);
    registry.cheat("expel", beExpelled);
    registry.cheat("duty", changeDuty);
    registry.cheat("member", changeMember);
}

}  // namespace sandbox
