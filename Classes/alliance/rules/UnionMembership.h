#pragma once

#include <vector>

#include "alliance/rules/UnionRecords.h"
#include "base/rules/ResourcesData.h"

/// Who may found, join and run an alliance, and the order in which its people are listed.
namespace game {

// Founding. It is free from VIP level 1 on.

/// The "spendType" of the request `createUnion`.
enum class UnionPayment { Gems = 0, Resources = 1 };

inline constexpr int kUnionFoundingGems = 50;
inline constexpr ResourcesData kUnionFoundingResources{500'000, 500'000, 500'000, 500'000};

constexpr bool foundsUnionForFree(int vipLevel) {
    return vipLevel > 0;
}

inline constexpr int kMinUnionNameLength = 3;
inline constexpr int kMaxUnionNameLength = 12;
/// Of an oath and of a signature.
inline constexpr int kMaxUnionTextLength = 120;

// Joining.

/// The values of `UnionStruct::joinType`.
inline constexpr int kJoinFreely = 0;
inline constexpr int kJoinByApplication = 1;

/// The most that an alliance may ask of a newcomer.
inline constexpr int kMaxUnionLevelLimit = 50;
inline constexpr int kMaxUnionPowerLimit = 999'999'999;

/// The "type" of the request `processUnionApply`.
enum class UnionApplyOperate { Accept = 1, Refuse, RefuseAll };

bool isUnionFull(const UnionStruct& alliance);
bool meetsJoinRequirement(const UnionStruct& alliance, int level, std::int64_t battlePower);

// Duties.

/// The contribution for which a member may take a free deputy seat.
inline constexpr int kDeputySeatContribution = 100;
/// An officer who has been away for longer can be impeached.
inline constexpr int kImpeachAfterDays = 7;

/// Officers edit the settings and answer applications.
constexpr bool isOfficer(UnionDuty duty) {
    return duty != UnionDuty::Member;
}

/// Whether the duties allow an operation. For one that has no target, `target` is ignored.
bool mayOperate(UnionOperateType operation, UnionDuty actor, UnionDuty target);

// Lists.

using UnionPlayerOrder = bool (*)(const UnionPlayerStruct& a, const UnionPlayerStruct& b);

bool compareByAllPower(const UnionPlayerStruct& a, const UnionPlayerStruct& b);
bool compareByDonate(const UnionPlayerStruct& a, const UnionPlayerStruct& b);
/// By duty, and within a duty by power.
bool compareByPower(const UnionPlayerStruct& a, const UnionPlayerStruct& b);

struct PlacedMember {
    int place = 0;
    UnionPlayerStruct member;
};

/// The members with their places by `ranking`, listed by `listing` but with `ownId` first. Ties keep their order.
std::vector<PlacedMember> placeMembers(std::vector<UnionPlayerStruct> members, UnionPlayerOrder ranking,
                                       UnionPlayerOrder listing, int ownId);

}  // namespace game
