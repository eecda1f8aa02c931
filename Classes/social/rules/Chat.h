#pragma once

#include <string>
#include <string_view>

/// What client and servers agree on about chat.
namespace game {

enum class ChatType {
    None = 0,
    World = 1,
    Announcement = 2,
    WorldBattleReport = 3,
    WorldPvpReport = 4,
    Private = 5,
    SystemTip = 6,
    Alliance = 7,
    AllianceBattleReport = 8,
    AlliancePvpReport = 9,
};

/// The "type" of the object that a system tip carries for a message.
enum class SystemTipType { RarePrize = 1, LevelReached = 2, WinningStreak = 3 };

constexpr bool isSharedBattleReport(ChatType type) {
    return type == ChatType::WorldBattleReport || type == ChatType::AllianceBattleReport;
}

constexpr bool isSharedPvpReport(ChatType type) {
    return type == ChatType::WorldPvpReport || type == ChatType::AlliancePvpReport;
}

constexpr bool isSharedReport(ChatType type) {
    return isSharedBattleReport(type) || isSharedPvpReport(type);
}

constexpr bool isOfAlliance(ChatType type) {
    return type == ChatType::Alliance || type == ChatType::AllianceBattleReport || type == ChatType::AlliancePvpReport;
}

inline constexpr const char* kTranslationPath = "/api/trans/vip/translate";

/// The "sign" of a translation request, over the text as it is before percent-encoding.
std::string translationSignature(std::string_view appId, std::string_view text, std::string_view salt,
                                 std::string_view secretKey);

}  // namespace game
