#pragma once

#include <cstdint>
#include <optional>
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

/// The side of a fight that its reader was on.
enum class Side { Neither, Attacker, Defender };

/// Who fought and who won, by name, and who is reading.
struct Encounter {
    std::string attacker;
    std::string defender;
    std::string winner;
    std::string reader;
    /// The reader's side when the report itself says it. Otherwise the reader's name is matched with the sides',
    /// which fails once the reader has been renamed since the fight.
    std::optional<Side> side{};

    Side readerSide() const;
    bool readerAttacked() const { return readerSide() == Side::Attacker; }
    bool readerDefended() const { return readerSide() == Side::Defender; }
    /// Whether the reader's side won; for a reader on neither side, whether the winner goes by the reader's name.
    bool readerWon() const;
};

/// The side that the owner of a report fought on, as the report's type says. Unknown for a garrison, which defends
/// a base that is not its own, and for a type that names no side.
std::optional<Side> ownSide(ReportType type, ReportContentType content, bool garrison);
std::optional<Side> ownSide(PvpReportType type);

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
