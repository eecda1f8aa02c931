#pragma once

#include "engine/widgets/ListView.h"
#include "net/ServerInfo.h"
#include "shell/kit/Popup.h"

namespace game {

/// Picks the game server, from all of them or from those used before. On the login screen a choice only selects the
/// server; in the game it logs out to that server.
class ShowServerList final : public Popup {
public:
    ShowServerList();

private:
    void initServerList();
    void initHistoryServerList();
    void addRow(const Server_List& server, bool selected);
    /// The recent tab of an account that has played on no listed server says so.
    void showEmptyNotice(bool shown);
    void serverBtn(const Server_List& server);

    ListView* list_;
};

}  // namespace game
