/*
 * Holds four lists of records with their counts for the whole program. The shared list work is
 * done by Box, and the outer methods pick a box and post on the bus where listeners must know.
 * Downloaded pages are appended by the add methods and leave the counts alone, while pushed
 * records go through receive, which puts them in front and counts them. Opening a record marks it
 * as read and then stores its content by id.
 */
#include "social/mail/MailData.h"

#include <algorithm>

#include "base/rules/Saturate.h"
#include "net/MsgDispatch.h"
#include "shell/Locallanguage.h"

namespace game {
namespace {

void countDown(int& count) {
    if (count > 0) --count;
}

}  // namespace

// The pointer leads into the vector, so it holds only until records are added or removed. Null
// means that no record has this id.
EMailData* MailData::Box::find(int id) {
    const auto record = std::ranges::find(records, id, &EMailData::id);
    return record != records.end() ? &*record : nullptr;
}

EMailData MailData::Box::copyOf(int id) const {
    const auto record = std::ranges::find(records, id, &EMailData::id);
    return record != records.end() ? *record : EMailData{};
}

void MailData::Box::add(EMailData record, bool front) {
    records.insert(front ? records.begin() : records.end(), std::move(record));
}

void MailData::Box::addNewest(EMailData record) {
    if (!downloaded) return;  // The first page will bring it.
    add(std::move(record), true);
    total = saturatingAdd(total, 1);
}

void MailData::Box::receive(EMailData record) {
    addNewest(std::move(record));
    // Counted even when addNewest has dropped the record, since it is unread on the server whether
    // or not the list was downloaded.
    unread = saturatingAdd(unread, 1);
}

void MailData::Box::setContent(int id, std::string content) {
    if (EMailData* record = find(id)) record->content = std::move(content);
}

bool MailData::Box::markRead(int id) {
    EMailData* record = find(id);
    // Only the first reading returns true, so callers count down once: opening the same mail twice
    // takes 3 unread to 2 and leaves it there.
    if (!record || record->haveRead != 0) return false;
    record->haveRead = 1;
    return true;
}

bool MailData::Box::erase(int id) {
    const auto record = std::ranges::find(records, id, &EMailData::id);
    if (record == records.end()) return false;
    records.erase(record);
    return true;
}

// The downloaded mark stays, so the list counts as known to be empty and the next pushed record is
// still added.
void MailData::Box::clear() {
    records.clear();
    total = 0;
    unread = 0;
}

MailData& MailData::getInstance() {
    static MailData instance;
    return instance;
}

void MailData::releaseData() {
    // The object is overwritten in place: references to it stay valid, but those to its records do
    // not. The downloaded marks fall back to false, so each list is fetched anew.
    getInstance() = MailData();
}

void MailData::reserve(MailBoxType box, std::size_t more) {
    Box& chosen = box == MailBoxType::Inbox ? inbox_ : box == MailBoxType::Reports ? reports_ : outBox_;
    // A vector reserves by its whole capacity, hence the sum: 20 held and 93 more make 113.
    chosen.records.reserve(chosen.records.size() + more);
}

void MailData::addEmailData(EMailData mail) {
    inbox_.add(std::move(mail), false);
}

void MailData::receiveNewEmail(EMailData mail) {
    // Filed before the posts, so that listeners reading the model find the new record and count.
    inbox_.receive(std::move(mail));
    post(DispatchMsgType::NewMail);
    post(DispatchMsgType::MailChanged);
}

void MailData::setEmailHaveRead(int id) {
    if (!inbox_.markRead(id)) return;
    countDown(inbox_.unread);
    post(DispatchMsgType::MailChanged);
}

void MailData::setEmailContent(std::string content, int id) {
    inbox_.setContent(id, std::move(content));
}

void MailData::setEmailAwardInfo(int id, std::string award, int claimed) {
    if (EMailData* mail = inbox_.find(id)) {
        mail->award = std::move(award);
        mail->getAward = claimed;
    }
}

void MailData::deleteMailData(int id) {
    inbox_.erase(id);
}

void MailData::clearEmailData() {
    inbox_.clear();
    post(DispatchMsgType::MailChanged);
}

void MailData::addReportData(EMailData report) {
    reports_.add(std::move(report), false);
}

void MailData::insertOneReport(EMailData report) {
    reports_.addNewest(std::move(report));
}

void MailData::receiveNewReport(EMailData report) {
    reports_.receive(std::move(report));
    post(DispatchMsgType::NewReport);
    post(DispatchMsgType::ReportsChanged);
}

void MailData::setReportHaveRead(int id) {
    if (!reports_.markRead(id)) return;
    countDown(reports_.unread);
    post(DispatchMsgType::ReportsChanged);
}

void MailData::setReportContent(std::string content, int id) {
    reports_.setContent(id, std::move(content));
}

void MailData::setReportTitle(std::string title, int id) {
    if (EMailData* report = reports_.find(id)) report->title = std::move(title);
}

void MailData::deleteReportData(int id) {
    reports_.erase(id);
}

void MailData::clearReportData() {
    reports_.clear();
    post(DispatchMsgType::ReportsChanged);
}

void MailData::addOutEmailData(EMailData mail, bool front) {
    if (!outBox_.downloaded) return;
    if (mail.sender.empty()) mail.sender = tr("L-qtlmcy");
    outBox_.add(std::move(mail), front);
}

void MailData::noteMailSent() {
    // Replacing the whole box also resets its downloaded mark, which makes the mail screen fetch
    // the first page again. Until then the total is counted on, from 4 to 5 for instance.
    outBox_ = {.records = {}, .total = saturatingAdd(outBox_.total, 1)};
}

void MailData::setOutEmailHaveRead(int id) {
    outBox_.markRead(id);
}

void MailData::setOutEmailContent(std::string content, int id) {
    outBox_.setContent(id, std::move(content));
}

void MailData::deleteOutMailData(int id) {
    outBox_.erase(id);
}

void MailData::clearOutEmailData() {
    outBox_.clear();
}

EMailData MailData::getPVPMailData_At(int index) const {
    return index >= 0 && index < getPVPMailDataNum() ? pvp_.records[index] : EMailData{};
}

void MailData::addPVPEmailData(EMailData record, bool front) {
    pvp_.add(std::move(record), front);
}

void MailData::receiveNewPvpReport(EMailData record) {
    pvp_.receive(std::move(record));
    post(DispatchMsgType::NewPvpReport);
}

void MailData::setPVPEmailHaveRead(int id) {
    pvp_.markRead(id);
}

void MailData::setPVPEmailContent(std::string content, int id) {
    pvp_.setContent(id, std::move(content));
}

void MailData::deletePVPMailData(int id) {
    // An unknown id must not lower the total.
    if (pvp_.erase(id)) countDown(pvp_.total);
}

void MailData::clearPVPEmailData() {
    // Unlike Box::clear, this keeps the total and the unread count.
    pvp_.records.clear();
}

}  // namespace game
