#pragma once

#include "shell/Prelude.h"
#include "social/rules/Reports.h"

/// Writes a report's document onto a page. A missing number reads as 0, and a missing text or list as empty.
namespace game {

class ReportColumn;

ReportContentType contentTypeOf(const Json& report);
/// The names in a battle or arena report. Wild monsters go by the name of their resource point.
Encounter encounterOf(const Json& report, std::string reader, std::optional<Side> side = std::nullopt);

/// A shared report keeps its coordinates to itself.
void writeBattleReport(ReportColumn& page, const Json& report, const Encounter& encounter, ReportType type,
                       bool shared);
void writeReturnNotice(ReportColumn& page, const Json& report);
void writeArenaReport(ReportColumn& page, const Json& report, const Encounter& encounter);
void writeScoutReport(ReportColumn& page, const Json& report);

}  // namespace game
