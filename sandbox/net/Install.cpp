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
    // A push made long with spaces, by default longer than a client takes.
    registry.cheat("paddedPush", [](Player& player, const Json& argument) {
        const auto bytes = static_cast<size_t>(argument["bytes"].asInt64(Envelope::kMaxReplyBytes));
        player.push(argument["name"].asString(), {{"padding", std::string(bytes, ' ')}});
    });
    // As many incoming attacks as "count" says, each from an attacker of its own, sent at once.
    registry.cheat("floodAttacks", [](Player& player, const Json& argument) {
        const int count = argument["count"].asInt(1000);
        for (int id = 1; id <= count; ++id) {
            player.push("beAttackMsg", {{"id", id},
                                        {"type", 1 + id % 2},
                                        {"attackerName", fmt::format("Raider {}", id)},
                                        {"x", 300 + id % 97},
                                        {"y", 300 + id % 89},
                                        {"time", 600 + id % 600}});
        }
    });
    registry.cheat("otherLogin", [](Player& player, const Json&) {
        if (!player.isOnline()) return;
        player.push("otherLogin");
        player.world().server->close();
    });
}

}  // namespace sandbox
