#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// The large popup in which a mail or a report is read or written.
class MailPopup : public Popup {
public:
    /// Brings the panel in from below the screen.
    void slideUp();

protected:
    /// The share of the panel's width that the body takes.
    static constexpr float kBodyWidth = 0.953f;

    explicit MailPopup(std::string_view picture = "secLVchaArmyBg.png");
};

}  // namespace game
