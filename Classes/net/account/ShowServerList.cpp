#include "net/account/ShowServerList.h"

#include "base/Hero.h"
#include "net/account/AccountForms.h"
#include "net/account/LoginLayer.h"
#include "net/account/UserAccountData.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Tabs.h"

namespace game {

ShowServerList::ShowServerList() : Popup({.size = {1_own, 1.57_own}, .dim = 150, .popsIn = false}) {
    list_ = &panel().add(ui::list({0.92f * panel().width(), 0.748f * panel().height()}, 10),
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
    tabs.select(0);
}

void ShowServerList::initServerList() {
    const ServerInfo& info = ServerInfo::getInstance();
    showEmptyNotice(false);
    list_->clear();
    for (const Server_List& server : info.getServer_List()) addRow(server, server.server_id == info.getLast_Selected());
    list_->scrollToRow(0);
}

void ShowServerList::initHistoryServerList() {
    list_->clear();
    bool shown = false;
    for (const std::string& id : UserAccountData::getInstance().getServers()) {
        const Server_List server = ServerInfo::getInstance().get_server_info_by_server_id(id);
        if (server.server_id.empty()) continue;
        addRow(server, false);
        shown = true;
    }
    list_->scrollToRow(0);
    showEmptyNotice(!shown);
}

void ShowServerList::showEmptyNotice(bool shown) {
    panel().removeChild("noRecent");
    if (!shown) return;
    const TextStyle style = font(24).colored(color::kSteel).wrapped(0.8f * list_->width(), Align::Center);
    panel().add(ui::label(tr("L_wzjdl"), style), at(0.5f, 0.45f).named("noRecent"));
}

void ShowServerList::addRow(const Server_List& server, bool selected) {
    list_->append(ui::button(
        selected ? "ChSer-On.png" : "ChSer-Nor.png", server.server_name, [this, server] { serverBtn(server); },
        font(20)));
}

void ShowServerList::serverBtn(const Server_List& server) {
    MusicManagement::getInstance().playLoginBackgroundMucsic();
    ServerInfo::getInstance().setLast_Selected(server.server_id);
    if (auto* login = LoginLayer::getInstance()) {
        login->updataServerName(server.server_name);
        close();
    } else {
        lastLogin::setServerId(server.server_id);
        Hero::getInstance().changeAccount();
    }
}

}  // namespace game
