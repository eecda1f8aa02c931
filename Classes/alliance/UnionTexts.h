#pragma once

#include <string>
#include <string_view>

#include "alliance/rules/UnionRecords.h"

/// The wording of alliance matters, in the current language.
namespace game {

/// Empty for an unknown duty.
std::string getDutyName(UnionDuty duty);
std::string_view dutyPicture(UnionDuty duty);
/// "12/21"
std::string memberCountText(int count, int unionLevel);
std::string joinTypeText(int joinType);
/// Names the limits that are above 0, or says that there are none.
std::string getJoinRequirement(int levelLimit, std::int64_t powerLimit);
/// How long a member has been away: in hours up to a day, then in days.
std::string getLoginInTimeString(int minutes);
/// The name of a dungeon stage. The last chapter revisits the places of the one before.
std::string unionPveStageName(int chapter, int level);
/// A line of the event log. `content` is the Base64 of its arguments, separated by spaces.
std::string getUnionEventContent(int eventType, std::string_view content);

/// Puts the numbers in place of a text's "%d", in order. Nothing else in the text is a format.
std::string fillNumbers(std::string text, std::initializer_list<int> numbers);

}  // namespace game
