/*
 * Turns alliance values into words for the player, by choosing a key for tr or by formatting
 * numbers. The longest path is getUnionEventContent: it decodes and splits the content, has
 * spellOut reword the coded argument, then fills the template of that event type. The functions
 * keep no state between calls.
 */
#include "alliance/UnionTexts.h"

#include <algorithm>

#include "alliance/rules/UnionDungeon.h"
#include "alliance/rules/UnionMembership.h"
#include "shell/Listed.h"
#include "shell/Locallanguage.h"

namespace game {
namespace {

/// A template names its arguments "[A]" to "[Z]".
constexpr std::size_t kMaxEventArguments = 26;

// A number below 1 is read as 1, so an argument of 0 still names a stage.
std::string nameOfStageNumber(int number) {
    const auto stage = UnionPveStage::numbered(std::max(number, 1));
    return unionPveStageName(stage.chapter, stage.level);
}

/// Turns the one coded argument of an event into words.
void spellOut(UnionEventType type, std::vector<std::string>& arguments) {
    // Each case checks the count before it indexes, so an event with too few arguments stays as it
    // came. Where the count must match exactly, another layout is left alone too.
    const std::size_t count = arguments.size();
    switch (type) {
        case UnionEventType::Plundered:
            if (count > 2) arguments[2] = GeneralMethod::changeFloatToString(myConvert<std::int64_t>(arguments[2]));
            break;
        case UnionEventType::Appointed:
        case UnionEventType::Dismissed:
        case UnionEventType::TookOffice:
            if (count == 2) arguments[1] = getDutyName(static_cast<UnionDuty>(myConvert<int>(arguments[1])));
            break;
        case UnionEventType::TechLevelUp:
            if (count == 2) arguments[0] = tr("L_unionTech_" + arguments[0]);
            break;
        case UnionEventType::StageCleared:
            if (count == 4) arguments[1] = nameOfStageNumber(myConvert<int>(arguments[1]));
            break;
        default: break;
    }
}

}  // namespace

std::string getDutyName(UnionDuty duty) {
    switch (duty) {
        case UnionDuty::Member: return tr("L_cy");
        case UnionDuty::DeputyLeader: return tr("L_flx");
        case UnionDuty::Leader: return tr("L_uulx");
    }
    return "";
}

// An unlisted duty gets the member picture, whereas getDutyName gives it an empty name.
std::string_view dutyPicture(UnionDuty duty) {
    if (duty == UnionDuty::Leader) return "leader.png";
    return duty == UnionDuty::DeputyLeader ? "deputyLeader.png" : "member.png";
}

std::string memberCountText(int count, int unionLevel) {
    return fmt::format("{}/{}", count, getMaxMembersByLevel(unionLevel));
}

std::string joinTypeText(int joinType) {
    return tr(joinType == kJoinFreely ? "L_rhrsq" : "L_sqjr");
}

// The separator goes in only between two limits: level 10 with power 0 gives the level part alone.
std::string getJoinRequirement(int levelLimit, std::int64_t powerLimit) {
    std::string text;
    if (levelLimit > 0) text = tr("L_djts", {{"level", levelLimit}});
    if (levelLimit > 0 && powerLimit > 0) text += listSeparator();
    if (powerLimit > 0) text += tr("L_zdlys", {{"power", GeneralMethod::changeFloatToString(powerLimit)}});
    return text.empty() ? tr("L_meiyou") : text;
}

// Days are named from 2 up; when offlineDays gives 1, the text is still in hours.
std::string getLoginInTimeString(int minutes) {
    const int days = offlineDays(minutes);
    return days > 1 ? tr("L_tn", {{"days", days}}) : tr("L_xsn", {{"hours", offlineHours(minutes)}});
}

std::string unionPveStageName(int chapter, int level) {
    return tr(fmt::format("UnionPve_{}_{}", std::min(chapter, kUnionPveChapters - 1), level));
}

std::string getUnionEventContent(int eventType, std::string_view content) {
    std::vector<std::string> arguments = stringToStringVector(GeneralMethod::myBase64Decode(content), " ");
    spellOut(static_cast<UnionEventType>(eventType), arguments);

    std::string text = tr(fmt::format("L_unionEve_des_{}", eventType));
    // Argument 0 replaces [A], argument 1 replaces [B] and so on; the cap keeps the letter within
    // Z and drops further arguments.
    for (std::size_t i = 0; i < std::min(arguments.size(), kMaxEventArguments); ++i) {
        const std::string placeholder{'[', static_cast<char>('A' + i), ']'};
        text = GeneralMethod::CSreplace(std::move(text), placeholder, arguments[i], 1);
    }
    return text;
}

std::string fillNumbers(std::string text, std::initializer_list<int> numbers) {
    // "%d/%d" with 3 and 5 becomes "3/%d", then "3/5"; each pass must replace one place only.
    for (const int number : numbers) text = GeneralMethod::CSreplace(std::move(text), "%d", std::to_string(number), 1);
    return text;
}

}  // namespace game
