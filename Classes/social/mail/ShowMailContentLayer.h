#pragma once

#include "social/mail/EMailData.h"
#include "social/mail/MailPopup.h"

namespace game {

enum class MailReaderKind { Received = 1, Sent = 3 };

/// One mail, with the buttons that answer it or claim its award, and delete it. An award goes with its mail, so
/// deleting one whose award is unclaimed asks first.
class ShowMailContentLayer final : public MailPopup {
public:
    ShowMailContentLayer(EMailData mail, MailReaderKind kind);

private:
    bool hasAward() const { return mail_.mailType == kMailWithAward; }
    void addHeader();
    void showEmailContent();
    void showAwardUI();
    void addButtons();
    void updateButtonUI();

    void replBtn();
    void claim();
    void deleteBtn();
    void receiveMessages(const Reply& reply);

    EMailData mail_;
    MailReaderKind kind_;
    ui::ClaimButton* claim_ = nullptr;
};

}  // namespace game
