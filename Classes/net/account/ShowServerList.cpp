/*
 * Shows one table under two tabs and switches its source instead of building a second table. Each
 * tab's callback sets showingRecent_ and recent_ and then reloads, and the table asks rowCount and
 * fillRow for its content, so both fields must be right before the reload. A tapped row ends in
 * serverBtn, which acts differently depending on whether a login screen exists.
 */
#include "net/account/ShowServerList.h"

#include "base/Hero.h"
#include "net/account/AccountForms.h"
#include "net/account/LoginLayer.h"
#include "net/account/UserAccountData.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Tabs.h"

namespace game {
namespace {

constexpr float kRowGap = 10;

}  // namespace

ShowServerList::ShowServerList() : Popup({.size = {1_own, 1.57_own}, .dim = 150, .popsIn = false}) {
    const float rowHeight = pictures::sizeOf("ChSer-Nor.png").height + kRowGap;
    table_ = &panel().add(ui::table(
                              {0.92f * panel().width(), 0.748f * panel().height()}, rowHeight,
                              [this] { return rowCount(); }, [this](Node& cell, int index) { fillRow(cell, index); }),
                          at(0.5f, 0.045f, Anchor::Bottom));

    const ui::TabStyle style{.off = "hdbn02.png",
                             .pressed = "secLVsBn01.png",
                             .on = "secLVsBn01.png",
                             .fontSize = 20,
                             .gap = 12,
                             .width = 190,
                             .onColor = color::kWhite};
    auto& tabs = panel().add(ui::tabs(style), at(0.05f, 0.9f, Anchor::Left));
    tabs.addTab(tr("L_serverLlist"), [this] { initServerList(); });
    tabs.addTab(tr("L_zjdl"), [this] { initHistoryServerList(); });
    // Comes last because the tab's callback reloads table_, which must exist by then.
    tabs.select(0);
}

void ShowServerList::initServerList() {
    showingRecent_ = false;
    recent_.clear();
    // The notice is a child of the panel, not of the table, so a reload would leave it standing
    // over the full list.
    showEmptyNotice(false);
    table_->reload();
    table_->scrollToCell(0);
}

void ShowServerList::initHistoryServerList() {
    showingRecent_ = true;
    recent_.clear();
    for (const std::string& id : UserAccountData::getInstance().getServers()) {
        Server_List server = ServerInfo::getInstance().get_server_info_by_server_id(id);
        // Saved ids outlive the servers they name; one that the server info no longer knows comes
        // back with an empty server_id and is left out.
        if (!server.server_id.empty()) recent_.push_back(std::move(server));
    }
    table_->reload();
    table_->scrollToCell(0);
    showEmptyNotice(recent_.empty());
}

int ShowServerList::rowCount() const {
    return static_cast<int>(showingRecent_ ? recent_.size() : ServerInfo::getInstance().getServer_List().size());
}

void ShowServerList::fillRow(Node& cell, int index) {
    const ServerInfo& info = ServerInfo::getInstance();
    const Server_List& server = showingRecent_ ? recent_[index] : info.getServer_List()[index];
    // The mark for the current selection appears in the full list alone; recent rows all use the
    // normal picture.
    const bool selected = !showingRecent_ && server.server_id == info.getLast_Selected();
    // The button keeps its own copy of the server, because changing tabs clears recent_ and would
    // leave a reference dangling.
    cell.add(ui::button(
                 selected ? "ChSer-On.png" : "ChSer-Nor.png", server.server_name, [this, server] { serverBtn(server); },
                 font(20)),
             centered());
}

void ShowServerList::showEmptyNotice(bool shown) {
    // Removing first keeps repeated taps on the recent tab from piling up notices.
    panel().removeChild("noRecent");
    if (!shown) return;
    const TextStyle style = font(24).colored(color::kSteel).wrapped(0.8f * table_->width(), Align::Center);
    // Only e-mail log-ins keep their servers, so a visitor in the settings screen is told why the tab is empty.
    const bool visitor = LoginLayer::getInstance() == nullptr && Hero::getInstance().getIsVisitor();
    panel().add(ui::label(tr(visitor ? "L_ykbjl" : "L_wzjdl"), style), at(0.5f, 0.45f).named("noRecent"));
}

void ShowServerList::serverBtn(const Server_List& server) {
    MusicManagement::getInstance().playLoginBackgroundMucsic();
    ServerInfo::getInstance().setLast_Selected(server.server_id);
    if (auto* login = LoginLayer::getInstance()) {
        login->updataServerName(server.server_name);
        close();
    } else {
        // Saved before the account is left, since the next login screen picks its server from the
        // last login's id.
        lastLogin::setServerId(server.server_id);
        Hero::getInstance().changeAccount();
    }
}

}  // namespace game
