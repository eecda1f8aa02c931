/*
 * Shows three lists of records in one paged table and keeps them in step with the MailData
 * singleton, which outlives the screen. Each tab is described by an entry of kBoxes, so the flow
 * is the same for all: refresh asks for the first page when none was downloaded, ReturnMailData
 * takes the reply, and readArrivingRows files its rows into the model over one or more frames.
 * Tapping a row opens content already held or fetches it first. Reply handlers carry the tab they
 * were asked for, because tab_ may have changed by the time they run.
 */
#include "social/mail/EMailLayer.h"

#include <algorithm>
#include <cmath>

#include "shell/kit/Kit.h"
#include "shell/kit/Tabs.h"
#include "social/Screens.h"
#include "social/mail/MailData.h"
#include "social/mail/MailTexts.h"
#include "social/mail/ShowMailContentLayer.h"

namespace game {
namespace {

constexpr float kRowGap = 5;
constexpr float kSwitchSeconds = 0.08f;
constexpr int kSwitchTimer = 1;
constexpr int kArrivingTimer = 2;
constexpr Color kReadColor{150, 156, 154};
constexpr TextStyle kFooterCaption = font(18).outlined(2);
constexpr ui::TabStyle kTabStyle{.off = "secLVHealthBn03.png",
                                 .pressed = "secLVHealthBn01.png",
                                 .on = "secLVHealthBn02.png",
                                 .fontSize = 25,
                                 .gap = 16,
                                 .offColor = color::kWhite,
                                 .onColor = color::kWhite};

MailData& mail() {
    return MailData::getInstance();
}

// Marking goes through setEmailHaveRead, which lowers the unread count and posts the change. The
// award fields are read from the reply only for a mail of the kind that carries one.
void storeMail(int id, std::string content, const Reply& reply) {
    mail().setEmailHaveRead(id);
    mail().setEmailContent(std::move(content), id);
    if (mail().getOneMailData(id).mailType == kMailWithAward) {
        mail().setEmailAwardInfo(id, reply["award"].asString(), reply["getAward"].asInt());
    }
}

void storeReport(int id, std::string content, const Reply&) {
    mail().setReportHaveRead(id);
    mail().setReportTitle(reportTitle(mail().getOneReportData(id)), id);
    mail().setReportContent(std::move(content), id);
}

void storeSentMail(int id, std::string content, const Reply&) {
    mail().setOutEmailHaveRead(id);
    mail().setOutEmailContent(std::move(content), id);
}

/// What sets one tab apart: its texts, its requests and its share of the model.
struct Box {
    std::string_view captionKey;
    std::string_view emptyKey;
    std::string_view clearKey;
    std::string_view clearQuestionKey;
    std::string_view clearedKey;
    SocketRequestType listRequest;
    MailBoxType type;

    // Pointers to members let one piece of code serve every box; they are called on mail(), as in
    // (mail().*box.total)().
    const std::vector<EMailData>& (MailData::*records)() const;
    EMailData (MailData::*find)(int) const;
    int (MailData::*unread)() const;  ///< Null for the box that has no such count.
    int (MailData::*total)() const;
    void (MailData::*setTotal)(int);
    bool (MailData::*downloaded)() const;
    void (MailData::*setDownloaded)(bool);
    void (MailData::*erase)(int);
    void (MailData::*clear)();
    void (*addRow)(const Json& row);
    void (*storeContent)(int id, std::string content, const Reply& reply);
};

// The order must be that of MailTab, whose values index this array: Inbox is 0, Reports 1 and
// OutBox 2. The tabs are added in the same order.
const std::array<Box, 3> kBoxes{{
    {"L_sjx", "L_zwyj", "L_xcyj", "E_d_tips_1", "L_yjqk", SocketRequestType::GetEmailList, MailBoxType::Inbox,
     &MailData::emailList, &MailData::getOneMailData, &MailData::getNotReadEmailNumber, &MailData::getTotalEmailNum,
     &MailData::setTotalEmailNum, &MailData::getDownloadEmail, &MailData::setDownloadEmail, &MailData::deleteMailData,
     &MailData::clearEmailData, [](const Json& row) { mail().addEmailData(EMailData::fromInboxRow(row)); }, storeMail},

    {"L_bg", "L_zwbg", "L_scbg", "E_d_tips_2", "L_bkqk", SocketRequestType::GetReportList, MailBoxType::Reports,
     &MailData::getMyEmailReportData, &MailData::getOneReportData, &MailData::getNotReadReportNumber,
     &MailData::getTotalReportNum, &MailData::setTotalReportNum, &MailData::getDownloadReport,
     &MailData::setDownloadReport, &MailData::deleteReportData, &MailData::clearReportData,
     [](const Json& row) { mail().addReportData(EMailData::fromReportRow(row)); }, storeReport},

    {"L_fjx", "L_zwfj", "L_xcyj", "E_d_tips_3", "L_yjqk", SocketRequestType::GetSendEmailList, MailBoxType::OutBox,
     &MailData::outEmailList, &MailData::getOneOutMailData, nullptr, &MailData::getTotalSendBoxNum,
     &MailData::setTotalSendBoxNum, &MailData::getDownloadSendBox, &MailData::setDownloadSendBox,
     &MailData::deleteOutMailData, &MailData::clearOutEmailData,
     [](const Json& row) { mail().addOutEmailData(EMailData::fromOutBoxRow(row), false); }, storeSentMail},
}};

const Box& boxOf(MailTab tab) {
    return kBoxes.at(static_cast<std::size_t>(tab));
}

const std::vector<EMailData>& recordsOf(MailTab tab) {
    return (mail().*boxOf(tab).records)();
}

int totalOf(MailTab tab) {
    return (mail().*boxOf(tab).total)();
}

int unreadOf(MailTab tab) {
    return boxOf(tab).unread ? (mail().*boxOf(tab).unread)() : 0;
}

bool isDownloaded(MailTab tab) {
    return (mail().*boxOf(tab).downloaded)();
}

void goShowEMamilLayer(MailTab tab, const EMailData& record) {
    if (tab == MailTab::Reports) {
        const bool scout = static_cast<ReportType>(record.type) == ReportType::Scout;
        return openReport(record, scout ? ReportViewKind::Scout : ReportViewKind::Battle);
    }
    const MailReaderKind kind = tab == MailTab::Inbox ? MailReaderKind::Received : MailReaderKind::Sent;
    present<ShowMailContentLayer>(z::kAlert, record, kind).slideUp();
}

}  // namespace

void openMail(int zOrder) {
    present<EMailLayer>(zOrder);
}

// The parts are built before the first refresh, which writes to the table, the hint, the counters,
// the clear button and the tab badges; any earlier, it would go through null pointers. That
// refresh also asks for the first page when the model lacks it.
EMailLayer::EMailLayer() : FramedScreen({.picture = "secLv2UiBg.png"}) {
    setName("mailScreen");
    addTable();
    addFooter();
    addTabs();
    // A pushed mail posts NewMail and then MailChanged: the first redraws the rows if the inbox is
    // chosen, the second brings the counters and badges up to date whichever tab is open.
    listen({DispatchMsgType::NewMail}, [this] { refresh(MailTab::Inbox); });
    listen({DispatchMsgType::NewReport}, [this] { refresh(MailTab::Reports); });
    listen({DispatchMsgType::MailChanged, DispatchMsgType::ReportsChanged}, [this] { refreshShowMessagesNum(); });
    refresh(tab_);
}

void EMailLayer::addTabs() {
    tabs_ = &panel().add(ui::tabs(kTabStyle));
    for (const Box& box : kBoxes) tabs_->addTab(tr(box.captionKey));
    tabs_->place(at(0, 1, Anchor::Left).offset(30, -48));
    tabs_->select(static_cast<int>(tab_));
    // Attached after the first selection, so that opening the screen does not go through selectTab
    // and its delayed reload.
    tabs_->onSelect = [this](int index) { selectTab(static_cast<MailTab>(index)); };
    panel().add(ui::picture("MailTextLineBg.png"), at(0.5f, 0.85f));
}

void EMailLayer::addTable() {
    const float rowHeight = GeneralMethod::getSizeFromImage("MailTextBg-NOR.png").height + kRowGap;
    const TableView::Source rows{
        .count = [this] { return switching_ ? 0 : static_cast<int>(recordsOf(tab_).size()); },
        .extent = [rowHeight](int) { return rowHeight; },
        .fill = [this](Node& cell, int index) { showMailData(cell, recordsOf(tab_).at(index)); },
        .tapped = [this](int index) { tableCellTouched(recordsOf(tab_).at(index)); },
        .uniformExtent = rowHeight,
    };
    const ui::MoreRow more{
        .picture = "MailTextBg-NOR.png",
        .text = tr("L_xshm"),
        .available =
            [this] {
                // With a total of 45 and 20 records held, more can be loaded; at 45 held, nothing
                // is left. Paging goes on from the id of the last record held, so the row is also
                // withheld while a page is being read, when that id is not yet the page's last.
                return !switching_ && !arriving_.reading() && isDownloaded(tab_) &&
                       totalOf(tab_) > std::ssize(recordsOf(tab_));
            },
        .load = [this] { RequestMailData(recordsOf(tab_).empty() ? 0 : recordsOf(tab_).back().id); },
    };
    const Size size{GeneralMethod::getSizeFromImage("MailTextBg-NOR.png").width, 0.7f * panel().height()};
    // A table 560 high with rows of 100 gives rowsInView_ = 6 + 1 = 7, which is how many rows the
    // first slice of a long page reads.
    table_ = &panel().add(ui::pagedTable(size, rows, more), at(0.5f, 0.135f, Anchor::Bottom));
    // One more for a row cut by each edge.
    rowsInView_ = static_cast<std::size_t>(std::ceil(size.height / rowHeight)) + 1;
    hint_ = &panel().add(ui::label({}, font(26).colored(color::kSteel).wrapped(0.8f * size.width, Align::Center)),
                         atPoint(table_->box().at(Anchor::Center)).named("emptyMail"));
}

void EMailLayer::addFooter() {
    constexpr float kY = 46;
    constexpr TextStyle kCounter = font(20).fitted(190);
    constexpr TextStyle kCaption = kFooterCaption;
    unread_ = &panel().add(ui::label("", kCounter.colored(color::kPaleYellow)),
                           atPoint(44, kY, Anchor::Left).named("unread"));
    total_ = &panel().add(ui::label("", kCounter), atPoint(254, kY, Anchor::Left).named("total"));
    const auto sendEMail = [] { openMailComposer(""); };
    const auto clearBox = [this] { deleteAllReadMessages(); };
    auto write = ui::button("secLVsBn01.png", tr("L_fsyj"), sendEMail, kCaption);
    auto clear = ui::button("secLVsBn02.png", tr("L_xcyj"), clearBox, kCaption);
    // A caption that its picture cannot hold is shrunk: both are widened alike until the longer one fits, short of
    // the counters.
    constexpr float kRightMargin = 34;
    constexpr float kGap = 14;
    constexpr float kScale = 0.9f;
    constexpr float kCountersEnd = 254 + 190 + 16;
    const auto needed = [&kCaption](std::string_view key) {
        return ui::Button::widthToHold(Label::measure(tr(key), kCaption).width);
    };
    // Button widths are set before scaling, hence the divisions by kScale. In a panel 960 wide,
    // 466 lie between the counters and the right margin; less the gap of 14, the two scaled
    // buttons share 452, which is 226 each or about 251 unscaled.
    const float most = ((panel().width() - kRightMargin - kCountersEnd) / kScale - kGap / kScale) / 2;
    const float width = std::min(most, std::max({write->width(), needed("L_fsyj"), needed("L_xcyj")}));
    write->setSize({width, write->height()});
    clear->setSize({width, clear->height()});
    auto& written =
        panel().add(std::move(write), at(1, 0, Anchor::Right).offset(-kRightMargin, kY).scaled(kScale).named("write"));
    // Taken before the move, after which clear holds no button.
    const Size clearSize = clear->size();
    clear_ = &panel().add(std::move(clear), leftOf(written, kGap).scaled(kScale).named("clear"));
    // A disabled button takes no touch: while the list is empty, one laid over it says why nothing is deleted.
    nothingToClear_ = &panel().add(ui::touchArea(clearSize, [] { toast(tr("L_wksc")); }),
                                   leftOf(written, kGap).scaled(kScale).named("nothingToClear"));
}

void EMailLayer::showMailData(Node& cell, const EMailData& record) const {
    const bool read = record.haveRead != 0;
    const bool report = tab_ == MailTab::Reports;
    const auto text = [read](float size, Color unread) { return font(size).colored(read ? kReadColor : unread); };
    // A report's title is worked out from its type and target here, so the list does not depend on
    // storeReport having run.
    const std::string title = report ? reportTitle(record) : record.title;
    // In an out box record the sender field holds the receiver.
    const std::string from =
        tab_ == MailTab::OutBox ? receiverLine(record.sender) : senderLine(report ? kSystemSender : record.sender);

    const char* unreadPicture = report ? "MailTextBg-REP.png" : "MailTextBg-NOR.png";
    auto& row = cell.add(ui::picture(read ? "MailTextBg-ED.png" : unreadPicture), centered().named("row"));
    row.add(ui::picture(read ? "mailIcon-off.png" : "mailIcon-on.png"), at(0.055f, 0.5f));
    row.add(ui::label(title, text(20, color::kPaleYellow).fitted(0.86f * row.width(), 28)),
            at(0.11f, 0.68f, Anchor::Left));
    row.add(ui::label(from, text(16, color::kWhite).fitted(0.6f * row.width(), 24)), at(0.11f, 0.29f, Anchor::Left));
    row.add(ui::label(record.time, text(16, color::kWhite).fitted(0.24f * row.width())),
            at(0.97f, 0.29f, Anchor::Right));
}

void EMailLayer::refreshShowMessagesNum() {
    unread_->setText(tr("L_wdyj", {{"num", unreadOf(tab_)}}));
    total_->setText(tr("L_zgxx", {{"num", totalOf(tab_)}}));
    // Judged by the records held, not by the total, so the button stays disabled until the first
    // rows are in.
    const bool anyShown = !recordsOf(tab_).empty();
    clear_->setCaption(tr(boxOf(tab_).clearKey), anyShown ? kFooterCaption : kFooterCaption.colored(kReadColor))
        .setEnabled(anyShown);
    nothingToClear_->setVisible(!anyShown);
    for (const MailTab tab : {MailTab::Inbox, MailTab::Reports}) {
        GeneralMethod::updatePromptIcon(tabs_->tab(static_cast<int>(tab)), unreadOf(tab));
    }
}

void EMailLayer::selectTab(MailTab tab) {
    tab_ = tab;
    // Only a list already downloaded is blanked for kSwitchSeconds. One still to be fetched leaves
    // this false, and its reply fills the table.
    switching_ = isDownloaded(tab);
    refresh(tab);
    const auto reload = [this] { tableReloadData(); };
    after(kSwitchSeconds, reload, kSwitchTimer);
}

void EMailLayer::tableReloadData() {
    // Cleared first, since the row count and the hint both depend on it.
    switching_ = false;
    table_->reload();
    table_->scrollToTop();
    showEmptyHint();
}

void EMailLayer::showEmptyHint() {
    hint_->setText(tr(boxOf(tab_).emptyKey));
    hint_->setVisible(!switching_ && isDownloaded(tab_) && recordsOf(tab_).empty());
}

void EMailLayer::refresh(MailTab tab) {
    if (tab != tab_) return;
    table_->reload();
    showEmptyHint();
    refreshShowMessagesNum();
    // A refused reply leaves the list marked as not downloaded, so the next refresh asks again.
    if (!isDownloaded(tab)) RequestMailData(0);
}

// Erasing posts nothing, so the screen, if it is open, is refreshed directly. The total stops at
// zero: 5 becomes 4, and 0 stays 0.
void EMailLayer::deleteMailData(MailTab tab, int id) {
    const Box& box = boxOf(tab);
    (mail().*box.erase)(id);
    (mail().*box.setTotal)(std::max(totalOf(tab), 1) - 1);
    if (EMailLayer* screen = share()) screen->refresh(tab);
}

void EMailLayer::RequestMailData(int maxId) {
    // The tab is copied into the handler, so that a late reply is filed in the list that asked for
    // it, not in the one chosen since.
    request(boxOf(tab_).listRequest, {{"maxId", maxId}},
            [this, tab = tab_](const Reply& reply) { ReturnMailData(tab, reply); });
}

void EMailLayer::ReturnMailData(MailTab tab, const Reply& reply) {
    if (!accepted(reply, Success::Negative, kErrorCodeBare)) return;
    const Box& box = boxOf(tab);
    // The total is taken from the first page alone; after that it is kept locally as records are
    // pushed or deleted. The downloaded mark must be set before the rows are read, because
    // addOutEmailData drops every row while it is missing.
    if (!isDownloaded(tab)) {
        (mail().*box.setDownloaded)(true);
        (mail().*box.setTotal)(reply["total"].asInt());
    }
    arriving_.start(reply, {"list"});
    arrivingTab_ = tab;
    reserved_ = false;
    // The frame that takes a long page comes straight after the work of receiving it, which has left the caches cold,
    // so it reads none of it: the next frame reads the rows that the table shows, and the frames after it the rest.
    const bool whole = arriving_.rowCount() <= ReplyRows::kRowsPerSlice;
    if (whole && readArrivingRows()) return;
    everyFrame(
        [this](float) {
            if (readArrivingRows()) stopTimer(kArrivingTimer);
        },
        kArrivingTimer);
}

bool EMailLayer::readArrivingRows() {
    if (!arriving_.reading()) return true;
    const Box& box = boxOf(arrivingTab_);
    // Room for the rows is made once the page's text has gone, so that the two are not held together.
    if (!reserved_ && !arriving_.shared()) {
        // Rows already read are in the box, so with 100 in the page and 7 read, room is made for
        // 93 more.
        mail().reserve(box.type, arriving_.rowCount() - arriving_.rowsRead());
        reserved_ = true;
    }
    const bool first = arriving_.rowsRead() == 0;
    // A page freshly made on the connection's thread is slow to reach at first: of a page longer than a slice, the
    // first frame that reads it reads only what the table shows, and the slices after it the rest.
    const bool whole = arriving_.rowCount() <= ReplyRows::kRowsPerSlice;
    // If a slice were 20 rows and 7 were in view, a page of 100 would be read up to 7, 27, 47, 67,
    // 87 and 100, with the table refreshed at 7 and at 100.
    const std::size_t most = first && !whole ? rowsInView_ : ReplyRows::kRowsPerSlice;
    const bool done = arriving_.readSlice([&box](const Json& row, std::size_t) { box.addRow(row); }, most);
    // The rows in view are laid out when the first of them come and when the last have come, not at every slice.
    if (first || done) refresh(arrivingTab_);
    return done;
}

void EMailLayer::tableCellTouched(const EMailData& record) {
    // Content fetched once stays in the model, so opening the record again sends no request.
    if (!record.content.empty()) return goShowEMamilLayer(tab_, record);
    // By id, since new mail may shift the rows before the reply comes.
    request(SocketRequestType::ReadEmail, {{"id", record.id}},
            [this, tab = tab_, id = record.id](const Reply& reply) { returnContentMessage(tab, id, reply); });
}

void EMailLayer::returnContentMessage(MailTab tab, int id, const Reply& reply) {
    if (!accepted(reply)) return;
    const Box& box = boxOf(tab);
    // Stored before the refresh and the lookup, so that the row is redrawn as read and the reader
    // gets a copy that has its content.
    box.storeContent(id, GeneralMethod::myBase64Decode(reply["content"].asString()), reply);
    refresh(tab);
    goShowEMamilLayer(tab, (mail().*box.find)(id));
}

void EMailLayer::deleteAllReadMessages() {
    // The tab is fixed when the question is asked, so that the answer clears the list that the
    // question named.
    confirm(tr(boxOf(tab_).clearQuestionKey), [this, tab = tab_] {
        request(SocketRequestType::ClearAllEmail, {{"type", boxOf(tab).type}},
                [this, tab](const Reply& reply) { ReturnDeleteMailData(tab, reply); });
    });
}

void EMailLayer::ReturnDeleteMailData(MailTab tab, const Reply& reply) {
    if (!accepted(reply, Success::NotPositive)) return;
    // A page of the cleared list may still be arriving; left running, its next slice would put
    // deleted records back. A page for another tab goes on.
    if (arriving_.reading() && arrivingTab_ == tab) {
        arriving_.stop();
        stopTimer(kArrivingTimer);
    }
    (mail().*boxOf(tab).clear)();
    toast(tr(boxOf(tab).clearedKey));
    // Clearing keeps the downloaded mark, so this shows the empty hint without fetching the list
    // again.
    refresh(tab);
}

}  // namespace game
