/*
 * Turns the facts of a fight into what its reader sees: outcome, headline, signs and chat title.
 * Outcome, headline and arena title rest on Encounter::readerSide, so a change there shifts them
 * together. The functions keep no state and depend on their arguments alone.
 */
#include "social/rules/Reports.h"

#include <fmt/format.h>

#include "shell/rules/Text.h"

namespace game {

std::string_view getMark(AmountSign sign, std::int64_t amount) {
    if (amount <= 0) return "";
    return sign == AmountSign::Gain ? "+" : sign == AmountSign::Loss ? "-" : "";
}

// A stored side wins even when it is Neither. When the reader's name matches both sides, Attacker
// is returned.
Side Encounter::readerSide() const {
    if (side) return *side;
    if (reader == attacker) return Side::Attacker;
    return reader == defender ? Side::Defender : Side::Neither;
}

// Compares the winner with the name of the reader's side, not with the reader's own. With side
// Attacker, attacker and winner "Ana" and reader "Bea", the result is still true.
bool Encounter::readerWon() const {
    switch (readerSide()) {
        case Side::Attacker: return winner == attacker;
        case Side::Defender: return winner == defender;
        case Side::Neither: break;
    }
    return winner == reader;
}

std::optional<Side> ownSide(ReportType type, ReportContentType content, bool garrison) {
    // Relies on the enum order: WildPoint to Base are 1 to 3, while notices and scout reports come
    // after them and have no side.
    if (content < ReportContentType::WildPoint || content > ReportContentType::Base) return std::nullopt;
    if (type == ReportType::Attacked) return Side::Attacker;
    // Wild monsters attack no one.
    if (type == ReportType::WasAttacked && !garrison && content != ReportContentType::WildPoint) return Side::Defender;
    return std::nullopt;
}

std::optional<Side> ownSide(PvpReportType type) {
    if (type == PvpReportType::Challenged) return Side::Attacker;
    if (type == PvpReportType::WasChallenged) return Side::Defender;
    return std::nullopt;
}

ReportOutcome battleOutcome(const Encounter& encounter) {
    if (encounter.readerDefended()) {
        if (encounter.readerWon()) return {"L_fssl", true, AmountSign::Gain};
        return {"L_fssb", false, AmountSign::Loss};
    }
    if (encounter.winner == encounter.attacker) return {"L_jgsl", true, AmountSign::Gain};
    // A lost attack is Neutral, so getMark puts no sign before its amounts, unlike a lost defence.
    return {"L_jgsb", false, AmountSign::Neutral};
}

std::string_view battleHeadlineKey(const Encounter& encounter, ReportType type, ReportContentType content,
                                   bool garrison) {
    if (type == ReportType::Attacked && encounter.readerAttacked()) {
        if (content == ReportContentType::WildPoint) return "L_wmgj";
        return content == ReportContentType::HeldPoint ? "L_gjwj" : "L_wmdbdgjl";
    }
    // A garrison's reader gets no side from ownSide and may match neither name, so the flag is
    // tested as well.
    if (type == ReportType::WasAttacked && (encounter.readerDefended() || garrison)) {
        if (content == ReportContentType::HeldPoint) return "L_wmzygj";
        return garrison ? "U_zjbgj" : "L_jdbgj";
    }
    return encounter.readerAttacked() || encounter.readerDefended() ? "" : "L_zybgbt";
}

std::string battleShareTitle(const Encounter& encounter, ReportType type, ReportContentType content, int targetCode) {
    if (content < ReportContentType::WildPoint || content > ReportContentType::Base) return "";
    if (type == ReportType::Attacked) {
        // The first number is the report type. Attacking a point with targetCode 3 gives "1+1+3";
        // a base attacked by "Ana" gives "2+2+Ana".
        return content == ReportContentType::Base ? "1+2+" + encounter.defender : fmt::format("1+1+{}", targetCode);
    }
    if (type == ReportType::WasAttacked) {
        return content == ReportContentType::WildPoint ? fmt::format("2+1+{}", targetCode)
                                                       : "2+2+" + encounter.attacker;
    }
    return "";
}

std::string arenaShareTitle(const Encounter& encounter, PvpReportType type) {
    if (type != PvpReportType::Challenged && type != PvpReportType::WasChallenged) return "";
    const std::string& opponent = type == PvpReportType::Challenged ? encounter.defender : encounter.attacker;
    const auto firstWord = myConvert<std::string>(opponent);
    return fmt::format("{}+{}+{}", static_cast<int>(type), encounter.readerWon() ? 1 : 2, firstWord);
}

}  // namespace game
