#pragma once

#include "shell/kit/Popup.h"
#include "social/chat/PlayerList.h"

namespace engine {
class TableView;
}

namespace game {

/// Shows the black list and the contacts, a tab each, and removes players from them.
class ContactsManage final : public Popup {
public:
    ContactsManage();

private:
    void init_table_view();
    void fillRow(Node& cell, const PlayerList::Entry& player);
    void showList(const PlayerList& list, std::string_view emptyKey);
    void refresh_table_data();
    void remove_from_list(int id);
    void remove_from_list_btn(int id);

    PlayerList list_ = PlayerList::blackList();
    std::vector<PlayerList::Entry> entries_;
    TableView* table_ = nullptr;
    Label* hint_ = nullptr;
};

}  // namespace game
