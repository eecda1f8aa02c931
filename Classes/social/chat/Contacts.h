#pragma once

#include "shell/kit/Popup.h"
#include "social/Screens.h"
#include "social/chat/PlayerList.h"

namespace game {

/// The contacts list, from which the receiver of a private line or of a mail is picked. A pick closes it.
class Contacts final : public Popup {
public:
    using OnPick = std::function<void(const std::string& name)>;

    Contacts(ContactPick purpose, OnPick onPick);

private:
    void init_table_view();
    void fillRow(Node& cell, const std::string& name);

    OnPick onPick_;
    std::vector<PlayerList::Entry> entries_ = PlayerList::contacts().entries();
};

}  // namespace game
