#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "social/rules/Mail.h"

/// How a report reads to whoever opens it, and what it is called when shared.
namespace game {

/// Where a report was opened from.
enum class ReportViewKind { Battle = 1, SharedBattle, Arena, SharedArena, Scout, FreshScout };

/// The "reportType" of a report's document.
enum class ReportContentType { WildPoint = 1, HeldPoint, Base, ReturnNotice, ScoutedPoint, ScoutedBase };

/// The "backType" of a notice: why a march came back without a fight.
enum class ReturnNoticeType {
    BaseMoved = 1,
    BaseProtected,
    PointTaken,
    HostLeftAlliance,
    GarrisonFull,
    TargetIsAlly,
    GarrisonEnded,
};

/// What a fight's amounts of resources are to the reader.
enum class AmountSign { Neutral = 0, Gain = 1, Loss = 2 };

/// "+" or "-"; nothing for a neutral amount, or one that is not above 0.
std::string_view getMark(AmountSign sign, std::int64_t amount);

/// Who fought, who won and who is reading, all by name.
struct Encounter {
    std::string attacker;
    std::string defender;
    std::string winner;
    std::string reader;

    bool readerAttacked() const { return reader == attacker; }
    bool readerDefended() const { return reader == defender; }
    bool readerWon() const { return reader == winner; }
};

struct ReportOutcome {
    std::string_view textKey;
    bool favourable = false;
    AmountSign sign = AmountSign::Neutral;
};

/// Someone who was on neither side reads the fight as the attacker would.
ReportOutcome battleOutcome(const Encounter& encounter);

/// The text key of a battle report's first line; empty when none fits.
std::string_view battleHeadlineKey(const Encounter& encounter, ReportType type, ReportContentType content,
                                   bool garrison);

/// The title under which a report goes into the chat: side, subject and name, joined by "+". Empty for a report that
/// has none. `targetCode` is the type of the resource point fought over.
std::string battleShareTitle(const Encounter& encounter, ReportType type, ReportContentType content, int targetCode);
std::string arenaShareTitle(const Encounter& encounter, PvpReportType type);

}  // namespace game
