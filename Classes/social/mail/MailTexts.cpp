/*
 * Builds translated lines from a record's raw fields, stripping format characters from player
 * names before they are shown.
 */
#include "social/mail/MailTexts.h"

#include "engine/core/Utf8.h"
#include "shell/Captioned.h"
#include "social/mail/EMailData.h"

namespace game {

std::string senderLine(const std::string& sender) {
    return captioned("L_lzy", sender == kSystemSender ? tr("L_xtyj") : utf8::withoutFormatCharacters(sender));
}

std::string receiverLine(const std::string& receiver) {
    return captioned("L_fsg", utf8::withoutFormatCharacters(receiver));
}

std::string reportTitle(const EMailData& report) {
    const auto about = [&](std::string_view key) {
        return tr(key, {{"name", utf8::withoutFormatCharacters(report.target)}});
    };
    switch (static_cast<ReportType>(report.type)) {
        case ReportType::Attacked: return about("L_zdbg") + about("L_gj");
        case ReportType::WasAttacked: return about("L_zdbg") + about("L_zaodaogj");
        case ReportType::Returned: return tr("L_fhbg");
        case ReportType::Scout: return about("L_zcbg");
    }
    // A type that the switch does not know gets the general title, without a name.
    return tr("L_zdbg");
}

std::string replySubject(const std::string& subject) {
    // The reply wording with an empty title serves as the prefix to look for, so a subject already
    // marked comes back unchanged.
    if (subject.empty() || subject.starts_with(tr("L_hfzt", {{"title", ""}}))) return subject;
    return tr("L_hfzt", {{"title", subject}});
}

}  // namespace game
