#pragma once

#include "engine/widgets/TableView.h"
#include "shell/kit/Popup.h"

namespace game {

struct EMailData;

/// The player's arena reports, paged in from the server and kept in the mail model. A report's content is fetched when
/// it is first opened.
class PVPBattleLogListLayer final : public Popup {
public:
    static PVPBattleLogListLayer* getInstance() { return Live<PVPBattleLogListLayer>::get(); }

    PVPBattleLogListLayer();

    /// A report has left the model.
    void deleteLog() { showReports(); }

private:
    /// Reloads the table, which says so once the server has told that there are no reports.
    void showReports();
    void sendToinfoServer();
    void pageReceived(const Reply& reply);
    void requestMailContent(const EMailData& report);
    void contentReceived(int id, const Reply& reply);

    Live<PVPBattleLogListLayer> live_{this};
    TableView* table_;
    Node* emptyNote_;
};

}  // namespace game
