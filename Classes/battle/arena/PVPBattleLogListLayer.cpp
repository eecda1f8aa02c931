/*
 * Lists the arena's fight reports, which are held in `MailData` and not in the popup, so they are
 * still there when it is opened again. Pages are requested one at a time, the first on opening if
 * none has arrived yet, and `pageReceived` adds each to the store before redrawing. A tap opens a
 * report directly if its content is held; otherwise the content is fetched, stored and then
 * opened. The first reading also lowers the unread count that the arena screen shows.
 */
#include "battle/arena/PVPBattleLogListLayer.h"

#include "battle/Screens.h"
#include "battle/arena/ShowChallengeLayer.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/mail/MailData.h"

namespace game {
namespace {

constexpr float kRowHeight = 92;

NodePtr rankChangeMark(int change) {
    const auto mark = [](std::string text, Color color, std::string_view picture) {
        return ui::row(6, ui::label(std::move(text), font(20).colored(color).fitted(150)), ui::picture(picture));
    };
    if (change < 0) return mark(fmt::format("↓{}", change), color::kRed, "rankDown.png");
    if (change > 0) return mark(fmt::format("↑{}", change), color::kGreen, "rankUp.png");
    return mark(tr("P_wbh"), color::kWhite, "rankN.png");
}

void fillRow(Node& cell, int index) {
    const EMailData report = MailData::getInstance().getPVPMailData_At(index);
    cell.add(ui::line("operLine.png", cell.width()), inside(Anchor::Bottom));
    auto& icon = cell.add(ui::picture("mainItem5.png", {64, 64}), at(0.02f, 0.5f, Anchor::Left));
    // Read reports are told apart by a grey icon, which is why the table is reloaded after a
    // reading.
    if (report.haveRead == 1) GeneralMethod::changeNodeGray(&icon);
    cell.add(ui::label(report.time, font(16).colored(color::kSteel).fitted(0.42f * cell.width())),
             at(0.18f, 0.7f, Anchor::Left));
    cell.add(ui::label(report.title, font(20).fitted(0.8f * cell.width())), at(0.18f, 0.33f, Anchor::Left));
    cell.add(rankChangeMark(report.rankChange), at(0.98f, 0.7f, Anchor::Right));
}

}  // namespace

void refreshArenaLog() {
    if (auto* log = PVPBattleLogListLayer::getInstance()) log->deleteLog();
}

PVPBattleLogListLayer::PVPBattleLogListLayer()
    : Popup({.title = tr("P_zdjl"), .size = {1_own, 1.653_own}, .dim = 180}) {
    const MailData& mail = MailData::getInstance();
    // The callbacks refer to the `MailData` instance itself, so they stay valid after the
    // constructor returns and see each new page.
    const TableView::Source reports{
        .count = [&mail] { return mail.getPVPMailDataNum(); },
        .extent = [](int) { return kRowHeight; },
        .fill = fillRow,
        .tapped = [this, &mail](int index) { requestMailContent(mail.getPVPMailData_At(index)); },
    };
    // Offered while the server's total exceeds the reports held: with 25 in total and 10 held it
    // shows, with 25 held it goes.
    const ui::MoreRow more{"MailTextBg-NOR.png", tr("L_xshm"),
                           [&mail] { return mail.getTotalPVPReortNum() > mail.getPVPMailDataNum(); },
                           [this] {
                               playButtonSound();
                               sendToinfoServer();
                           }};
    table_ = &panel().add(ui::pagedTable({0.94f * panel().width(), 0.81f * panel().height()}, reports, more),
                          at(0.5f, 0.04f, Anchor::Bottom));
    emptyNote_ = &panel().add(ui::label(tr("P_zwjl"), font(22).colored(color::kSteel).fitted(0.8f * panel().width())),
                              at(0.5f, 0.5f).named("empty"));
    // Needs both the table and the note, so it follows their creation. Reports from an earlier
    // opening appear here without a request.
    showReports();
    if (!mail.getDownloadPvPReport()) sendToinfoServer();
}

void PVPBattleLogListLayer::showReports() {
    const MailData& mail = MailData::getInstance();
    table_->reload();
    // The note waits for the first page, so an empty list is not called empty while the request is
    // still under way.
    emptyNote_->setVisible(mail.getDownloadPvPReport() && mail.getPVPMailDataNum() == 0);
}

void PVPBattleLogListLayer::sendToinfoServer() {
    const auto& held = MailData::getInstance().getMyPVPEMailData();
    // The last held id marks where the next page continues, and 0 asks for the first. With 90, 85
    // and 80 held, `maxId` is 80.
    request(SocketRequestType::ChallengeRecord, {{"maxId", held.empty() ? 0 : held.back().id}},
            &PVPBattleLogListLayer::pageReceived);
}

void PVPBattleLogListLayer::pageReceived(const Reply& reply) {
    if (!accepted(reply, Success::Negative, kErrorCodeLocal)) return;
    MailData& mail = MailData::getInstance();
    // The total is taken from the first page only. The flag has to be set before `showReports`,
    // which reads it to decide on the note.
    if (!mail.getDownloadPvPReport()) {
        mail.setDownloadPvPReport(true);
        mail.setTotalPVPReortNum(reply["total"].asInt());
    }
    for (const Json& row : reply["list"].items()) mail.addPVPEmailData(EMailData::fromPvpRow(row), false);
    showReports();
}

void PVPBattleLogListLayer::requestMailContent(const EMailData& report) {
    if (!report.content.empty()) return openReport(report, ReportViewKind::Arena);
    // The id is copied into the callback, because `report` may be gone when the reply arrives.
    request(SocketRequestType::ReadChallengeRecord, {{"id", report.id}},
            [this, id = report.id](const Reply& reply) { contentReceived(id, reply); });
}

void PVPBattleLogListLayer::contentReceived(int id, const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    MailData& mail = MailData::getInstance();
    // Has to be asked before the report is marked as read below, or the unread count would never
    // drop. The count stops at zero: 3 becomes 2, and 0 stays 0.
    if (mail.getPVPMailData_Id(id).haveRead != 1) {
        mail.setNotReadPVPReportNumber(std::max(mail.getNotReadPVPReportNumber(), 1) - 1);
    }
    // The content arrives as Base64 and is stored decoded, so the next tap opens the report
    // without a request.
    mail.setPVPEmailContent(GeneralMethod::myBase64Decode(reply["content"].asString()), id);
    mail.setPVPEmailHaveRead(id);
    table_->reload();
    // The arena screen may be closed, in which case only the stored count changes.
    if (auto* arena = ShowChallengeLayer::getInstance()) arena->refreshNotReadPVPReportNumber();
    // Read back from the store, so that the opened report includes the content just saved.
    openReport(mail.getPVPMailData_Id(id), ReportViewKind::Arena);
}

}  // namespace game
