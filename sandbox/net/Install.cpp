#include "sandbox/Features.h"
#include "sandbox/GameServer.h"
#include "sandbox/net/Site.h"

namespace sandbox {
namespace {

Registry::Handler answerWith(Document document) {
    return [document](Player& player, const Json&) { return player.compose(document); };
}

}  // namespace

void installNet(Registry& registry) {
    installVersionCheck(registry);
    installAccounts(registry);
    installDownloads(registry);

    registry.on(SocketRequestType::Keepalive, [](Player&, const Json&) { return noReply(); });
    registry.on(GameOperateType::UpdateAllData, answerWith(Document::PersonalData));
    registry.on(GameOperateType::WorldChatRecord, answerWith(Document::ChatRecord));
    registry.on(GameOperateType::MonsterAddData, answerWith(Document::DataAfterLogin));

    registry.worldCheat("newDay", [](World& world, const Json&) { world.startNewDay(); });
    registry.cheat("otherLogin", [](Player& player, const Json&) {
        if (!player.isOnline()) return;
        player.push("otherLogin");
        player.world().server->close();
    });
}

}  // namespace sandbox
