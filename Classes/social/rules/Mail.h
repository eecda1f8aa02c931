#pragma once

/// What client and server agree on about mail and reports.
namespace game {

/// The "type" of the request that empties a box.
enum class MailBoxType { Inbox = 1, Reports = 2, OutBox = 3 };
enum class ReportType { Attacked = 1, WasAttacked = 2, Returned = 3, Scout = 4 };
enum class PvpReportType { Challenged = 1, WasChallenged = 2 };

/// The "type" of a mail that carries an award.
inline constexpr int kMailWithAward = 1;
/// The "sender" of the game's own mail.
inline constexpr const char* kSystemSender = "0";
/// The "backCode" of a claim whose award has been taken before.
inline constexpr int kMailAwardTaken = 1;
/// The rows of a full page of any mail list.
inline constexpr int kMailPageSize = 10;

}  // namespace game
