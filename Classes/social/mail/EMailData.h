#pragma once

#include <string>

#include "shell/Prelude.h"
#include "social/rules/Mail.h"

namespace game {

/// One mail, report or arena record. What its source does not give is 0 or empty.
struct EMailData {
    int id = 0;
    int haveRead = 0;
    int type = 0;  ///< A `ReportType`, or a `PvpReportType` for an arena record.
    int rankChange = 0;
    std::string sender{};  ///< In the out box: the receiver.
    std::string title{};
    std::string content{};  ///< Empty until fetched.
    std::string time{};
    std::string target{};  ///< The display name of the other player or of the resource point.
    bool extraFlag = false;
    int targetId = 0;  ///< -1 for a player, else the resource point's type.
    int mailType = 0;
    std::string award{};
    int getAward = 0;  ///< 1 once the award has been claimed.

    static EMailData fromInboxRow(const Json& row);
    /// An inbox row whose title is in Base64.
    static EMailData fromMailPush(const Json& push);
    static EMailData fromOutBoxRow(const Json& row);
    /// These two read list rows and pushes alike.
    static EMailData fromReportRow(const Json& row);
    static EMailData fromPvpRow(const Json& row);

    /// Sets `target` and `targetId` from "Hero_<name>" or "Resource_<type>"; any other text clears them.
    void setTarget(const std::string& code);
};

}  // namespace game
