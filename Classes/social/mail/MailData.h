#pragma once

#include <string>
#include <vector>

#include "social/mail/EMailData.h"

namespace game {

/// The inbox, the report box, the out box and the arena records, each newest first, as far as they were downloaded.
///
/// Until a list's first page has come, a pushed record only counts as unread. An id that is in no list reads as an
/// unset record and changes nothing. Only the operations that say so post on the bus.
class MailData {
public:
    static MailData& getInstance();
    /// Forgets everything.
    static void releaseData();
    /// Makes room in a box for that many more records, so that a long page never moves them all at once.
    void reserve(MailBoxType box, std::size_t more);

    // The inbox.
    const std::vector<EMailData>& emailList() const { return inbox_.records; }
    EMailData getOneMailData(int id) const { return inbox_.copyOf(id); }
    int getTotalEmailNum() const { return inbox_.total; }
    void setTotalEmailNum(int total) { inbox_.total = total; }
    int getNotReadEmailNumber() const { return inbox_.unread; }
    void setNotReadEmailNumber(int unread) { inbox_.unread = unread; }
    bool getDownloadEmail() const { return inbox_.downloaded; }
    void setDownloadEmail(bool downloaded) { inbox_.downloaded = downloaded; }
    void addEmailData(EMailData mail);
    /// Posts the new mail and the unread count.
    void receiveNewEmail(EMailData mail);
    /// Posts the unread count when the mail was unread.
    void setEmailHaveRead(int id);
    void setEmailContent(std::string content, int id);
    void setEmailAwardInfo(int id, std::string award, int claimed);
    /// Leaves the counts to the caller, as do the other two boxes.
    void deleteMailData(int id);
    /// Posts the unread count.
    void clearEmailData();

    // The report box, which posts as the inbox does.
    const std::vector<EMailData>& getMyEmailReportData() const { return reports_.records; }
    EMailData getOneReportData(int id) const { return reports_.copyOf(id); }
    int getTotalReportNum() const { return reports_.total; }
    void setTotalReportNum(int total) { reports_.total = total; }
    int getNotReadReportNumber() const { return reports_.unread; }
    void setNotReadReportNumber(int unread) { reports_.unread = unread; }
    bool getDownloadReport() const { return reports_.downloaded; }
    void setDownloadReport(bool downloaded) { reports_.downloaded = downloaded; }
    void addReportData(EMailData report);
    /// Files a report that the player has in front of them: not unread, and nothing is posted.
    void insertOneReport(EMailData report);
    void receiveNewReport(EMailData report);
    void setReportHaveRead(int id);
    void setReportContent(std::string content, int id);
    void setReportTitle(std::string title, int id);
    void deleteReportData(int id);
    void clearReportData();

    // The out box.
    const std::vector<EMailData>& outEmailList() const { return outBox_.records; }
    EMailData getOneOutMailData(int id) const { return outBox_.copyOf(id); }
    int getTotalSendBoxNum() const { return outBox_.total; }
    void setTotalSendBoxNum(int total) { outBox_.total = total; }
    bool getDownloadSendBox() const { return outBox_.downloaded; }
    void setDownloadSendBox(bool downloaded) { outBox_.downloaded = downloaded; }
    /// Does nothing until the out box is downloaded. A mail without a receiver went to the whole alliance.
    void addOutEmailData(EMailData mail, bool front);
    /// A mail has been sent. Only the server knows its id, so the out box must be downloaded again.
    void noteMailSent();
    void setOutEmailHaveRead(int id);
    void setOutEmailContent(std::string content, int id);
    void deleteOutMailData(int id);
    void clearOutEmailData();

    // The arena records.
    const std::vector<EMailData>& getMyPVPEMailData() const { return pvp_.records; }
    EMailData getPVPMailData_Id(int id) const { return pvp_.copyOf(id); }
    EMailData getPVPMailData_At(int index) const;
    int getPVPMailDataNum() const { return static_cast<int>(pvp_.records.size()); }
    int getTotalPVPReortNum() const { return pvp_.total; }
    void setTotalPVPReortNum(int total) { pvp_.total = total; }
    int getNotReadPVPReportNumber() const { return pvp_.unread; }
    void setNotReadPVPReportNumber(int unread) { pvp_.unread = unread; }
    bool getDownloadPvPReport() const { return pvp_.downloaded; }
    void setDownloadPvPReport(bool downloaded) { pvp_.downloaded = downloaded; }
    void addPVPEmailData(EMailData record, bool front);
    /// Posts the new record.
    void receiveNewPvpReport(EMailData record);
    /// Leaves the unread count to the caller.
    void setPVPEmailHaveRead(int id);
    void setPVPEmailContent(std::string content, int id);
    /// Takes the record off the total too.
    void deletePVPMailData(int id);
    void clearPVPEmailData();

private:
    struct Box {
        std::vector<EMailData> records;
        int total = 0;  ///< On the server.
        int unread = 0;
        bool downloaded = false;

        EMailData* find(int id);
        EMailData copyOf(int id) const;
        void add(EMailData record, bool front);
        void addNewest(EMailData record);
        void receive(EMailData record);
        void setContent(int id, std::string content);
        /// True when the record was unread.
        bool markRead(int id);
        bool erase(int id);
        void clear();
    };

    MailData() = default;

    Box inbox_;
    Box reports_;
    Box outBox_;
    Box pvp_;
};

}  // namespace game
