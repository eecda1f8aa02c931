/*
 * Drives the shared mail model through downloads, pushes, reads, deletions and sent mail, and
 * checks its lists, its counters and the messages it posts. The model is a singleton, so the
 * fixture empties it before each test. `posted()` hands over only what was heard since its last
 * call, which lets one test check several steps apart. The last test leaves the model alone and
 * checks the reply mark under different languages.
 */
#include "social/mail/MailData.h"

#include "shell/Locallanguage.h"
#include "social/mail/MailTexts.h"
#include "tests/support/ModelTest.h"

namespace game {
namespace {

using Message = DispatchMsgType;
using testing::ElementsAre;
using testing::IsEmpty;

class Mail : public ModelTest {
protected:
    Mail() { MailData::releaseData(); }

    MailData& mail = MailData::getInstance();
};

TEST_F(Mail, APushIsKeptOnlyOnceItsListIsDownloaded) {
    // The list is not downloaded yet, so the mail itself is not kept, but both messages still go
    // out.
    mail.receiveNewEmail({.id = 1});
    EXPECT_THAT(mail.emailList(), IsEmpty());
    EXPECT_THAT(posted(), ElementsAre(Message::NewMail, Message::MailChanged));

    mail.setDownloadEmail(true);
    mail.setTotalEmailNum(1);
    mail.addEmailData({.id = 1});
    // The push arrives with an encoded title and must come out readable. It goes in front of mail
    // 1 and raises the total from 1 to 2.
    mail.receiveNewEmail(EMailData::fromMailPush(json(R"({"id": 2, "title": "SGk=", "type": 1})")));
    EXPECT_EQ(mail.emailList().front().title, "Hi");
    EXPECT_EQ(mail.getTotalEmailNum(), 2);
    EXPECT_EQ(mail.getNotReadEmailNumber(), 2);
}

TEST_F(Mail, ReadingCountsOnce) {
    // The unread number is set apart from the list: 2 unread with one report held. Reading report
    // 1 brings it to 1; reading it again, or reading the unknown id 99, changes nothing and posts
    // nothing.
    mail.setNotReadReportNumber(2);
    mail.addReportData({.id = 1});
    mail.setReportHaveRead(1);
    EXPECT_THAT(posted(), ElementsAre(Message::ReportsChanged));
    mail.setReportHaveRead(1);
    mail.setReportHaveRead(99);
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(mail.getNotReadReportNumber(), 1);
}

TEST_F(Mail, PushedArenaRecordsAreTitledByTypeAndCounted) {
    mail.setDownloadPvPReport(true);
    mail.addPVPEmailData(EMailData::fromPvpRow(json(R"({"id": 1, "type": 1, "target": "Bo"})")), false);
    mail.receiveNewPvpReport(EMailData::fromPvpRow(json(R"({"id": 2, "type": 2, "target": "Cy"})")));
    ASSERT_EQ(mail.getPVPMailDataNum(), 2);
    // The pushed record 2 stands before the older record 1.
    EXPECT_EQ(mail.getPVPMailData_At(0).title, "Cy challenged you");
    EXPECT_EQ(mail.getPVPMailData_At(1).title, "You challenged Bo");
    // Index 2 is past the end of two records and yields an empty record with id 0.
    EXPECT_EQ(mail.getPVPMailData_At(2).id, 0);

    mail.deletePVPMailData(99);
    EXPECT_EQ(mail.getTotalPVPReortNum(), 1);
}

TEST_F(Mail, ReportTargets) {
    // A leading "Hero_" is cut off, and without it a plain name such as "Bo" gives no target. The
    // id is the number after "Resource_", or -1 for a player.
    const auto report = [](const char* target) { return EMailData::fromReportRow({{"target", target}}); };
    EXPECT_EQ(report("Hero_Resource_3").target, "Resource_3");
    EXPECT_EQ(report("Hero_Bo").targetId, -1);
    EXPECT_EQ(report("Resource_3").targetId, 3);
    EXPECT_NE(report("Resource_3").target, "");
    EXPECT_EQ(report("Bo").target, "");
}

TEST_F(Mail, SentMailWaitsForTheOutBoxAndNamesTheAlliance) {
    // Added before the out box is downloaded, so it is dropped; only mail 2 is in the list below.
    mail.addOutEmailData({.id = 1}, true);
    mail.setDownloadSendBox(true);
    mail.addOutEmailData({.id = 2}, true);
    ASSERT_EQ(mail.outEmailList().size(), 1U);
    EXPECT_EQ(mail.getOneOutMailData(2).sender, "All alliance members");
}

// A mail that goes back and forth keeps one mark, in the reader's language.
TEST_F(Mail, AReplyIsMarkedOnce) {
    const struct {
        LanguageType language;
        const char* subject;
        const char* reply;
    } cases[] = {
        {LanguageType::English, "Raid at dusk", "Re: Raid at dusk"},
        {LanguageType::English, "Re: Raid at dusk", "Re: Raid at dusk"},
        {LanguageType::English, "", ""},
        {LanguageType::German, "Raid at dusk", "AW: Raid at dusk"},
        {LanguageType::TraditionalChinese, "回覆：空投", "回覆：空投"},
    };
    for (const auto& [language, subject, reply] : cases) {
        Locallanguage::choose(language);
        EXPECT_EQ(replySubject(subject), reply) << subject;
    }
    Locallanguage::choose(LanguageType::English);
}

}  // namespace
}  // namespace game
