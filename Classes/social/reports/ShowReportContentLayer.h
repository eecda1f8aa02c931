#pragma once

#include "social/mail/EMailData.h"
#include "social/mail/MailPopup.h"
#include "social/rules/Reports.h"

namespace game {

class ReportColumn;

/// One battle, arena or scout report, under the buttons that replay, avenge, answer, delete and share it.
/// A record whose content is no document shows an empty page.
class ShowReportContentLayer final : public MailPopup {
public:
    ShowReportContentLayer(EMailData record, ReportViewKind kind);

    static ShowReportContentLayer* getInstance() { return Live<ShowReportContentLayer>::get(); }

    /// Shares the report in the world's chat, or else in the alliance's.
    void sendReportWorld(bool toWorld) const;

private:
    bool fromChat() const;
    bool isPvp() const;
    bool isScout() const;

    void addTitle();
    void addButtons();
    void addPage();
    void showReportContent(ReportColumn& page);
    void showPVPReportContent(ReportColumn& page);
    void showCheckReportContent(ReportColumn& page);
    void offerAttack(Vec2 tile);
    std::string shareTitle() const;

    void plyaerBtn();
    void goAttakBtn();
    void replBtn();
    void deleteBtn();
    void receiveMessages(const Reply& reply);
    void sendAtkChatBtn();

    EMailData record_;
    ReportViewKind viewKind_;
    Json report_;
    Encounter encounter_;
    Vec2 targetTile_;
    ui::Button* replayButton_ = nullptr;
    ui::Button* attackButton_ = nullptr;
    ui::Button* replyButton_ = nullptr;
    ui::Button* deleteButton_ = nullptr;
    ui::Button* shareButton_ = nullptr;
    Live<ShowReportContentLayer> live_{this};
};

}  // namespace game
