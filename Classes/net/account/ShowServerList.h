#pragma once

#include "engine/widgets/TableView.h"
#include "net/ServerInfo.h"
#include "shell/kit/Popup.h"

namespace game {

/// Picks the game server, from all of them or from those used before. On the login screen a choice only selects the
/// server; in the game it logs out to that server. Only the rows in view exist, however many servers there are.
class ShowServerList final : public Popup {
public:
    ShowServerList();

private:
    void initServerList();
    void initHistoryServerList();
    int rowCount() const;
    void fillRow(Node& cell, int index);
    /// The recent tab of an account that has played on no listed server says so.
    void showEmptyNotice(bool shown);
    void serverBtn(const Server_List& server);

    TableView* table_;
    /// The recent tab is shown, with these servers; the other shows the whole list as the server info holds it.
    bool showingRecent_ = false;
    std::vector<Server_List> recent_;
};

}  // namespace game
