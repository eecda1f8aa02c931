#pragma once

#include "social/mail/MailPopup.h"

namespace engine {
class EditBox;
class ScrollView;
}  // namespace engine

namespace game {

/// The mail composer. It closes once the server has taken the mail; after a refusal it keeps what was typed.
class WriteMessageLayer final : public MailPopup {
public:
    /// With `toAllMembers` the mail goes to the player's alliance, and `receiver` is only shown.
    WriteMessageLayer(std::string receiver, std::string title, bool toAllMembers = false);

private:
    void setCloseName(std::string name);
    void addReceiverLine();
    void addBody();
    void fitBodyToText();
    void addCotactsLayer();

    void sendBtn();
    void receiveMessages(const Reply& reply);

    bool toAllMembers_;
    EditBox* receiver_ = nullptr;
    EditBox* title_ = nullptr;
    EditBox* body_ = nullptr;
    ScrollView* bodyView_ = nullptr;
};

}  // namespace game
