/*
 * Turns JSON rows of four kinds, inbox mail, sent mail, reports and arena records, into one common
 * record. Each reader takes the shared fields through readRecord and then adds those of its own
 * kind; the others keep their defaults. Reports and arena records store their kind in `type`,
 * inbox mails in `mailType`.
 */
#include "social/mail/EMailData.h"

#include "engine/core/Utf8.h"
#include "shell/Locallanguage.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

/// What the rows of all four lists have.
EMailData readRecord(const Json& row) {
    return {.id = row["id"].asInt(), .haveRead = row["haveRead"].asInt(), .time = row["time"].asString()};
}

std::string pvpTitle(PvpReportType type, const std::string& opponent) {
    switch (type) {
        case PvpReportType::Challenged: return tr("P_ntz", {{"name", utf8::withoutFormatCharacters(opponent)}});
        case PvpReportType::WasChallenged: return tr("P_brtzln", {{"name", utf8::withoutFormatCharacters(opponent)}});
    }
    // The type is cast from a number in the row, so a value without a case above can get here and
    // yields an empty title.
    return "";
}

}  // namespace

EMailData EMailData::fromInboxRow(const Json& row) {
    EMailData mail = readRecord(row);
    mail.sender = row["sender"].asString();
    mail.title = row["title"].asString();
    mail.mailType = row["type"].asInt();
    return mail;
}

EMailData EMailData::fromMailPush(const Json& push) {
    EMailData mail = fromInboxRow(push);
    // Only the title is decoded; the other fields are read as in an inbox row.
    mail.title = GeneralMethod::myBase64Decode(mail.title);
    return mail;
}

EMailData EMailData::fromOutBoxRow(const Json& row) {
    EMailData mail = readRecord(row);
    mail.sender = row["receiver"].asString();
    mail.title = row["title"].asString();
    return mail;
}

EMailData EMailData::fromReportRow(const Json& row) {
    EMailData report = readRecord(row);
    report.type = row["type"].asInt();
    report.sender = row["sender"].asString();
    report.setTarget(row["target"].asString());
    return report;
}

EMailData EMailData::fromPvpRow(const Json& row) {
    EMailData record = readRecord(row);
    record.type = row["type"].asInt();
    record.rankChange = row["rankChange"].asInt();
    // Here the target is a plain name. setTarget would clear a name that lacks its prefixes, so it
    // is not used, and targetId stays 0.
    record.target = row["target"].asString();
    record.title = pvpTitle(static_cast<PvpReportType>(record.type), record.target);
    return record;
}

void EMailData::setTarget(const std::string& code) {
    constexpr std::string_view kPlayer = "Hero_";
    constexpr std::string_view kResourcePoint = "Resource_";
    if (code.starts_with(kPlayer)) {
        targetId = -1;
        // "Hero_Anna" gives the target "Anna" and the id -1.
        target = code.substr(kPlayer.size());
    } else if (code.starts_with(kResourcePoint)) {
        // "Resource_3" gives the id 3, and the target is the name of resource type 3.
        targetId = myConvert<int>(code.substr(kResourcePoint.size()));
        target = WorldMapData::getBuildingName(static_cast<WorldResourceType>(targetId));
    } else {
        // Both are reset, so nothing of an earlier target remains when a filled record is set
        // again.
        targetId = 0;
        target.clear();
    }
}

}  // namespace game
