#include "sandbox/Features.h"
#include "sandbox/GameServer.h"
#include "sandbox/net/Site.h"

namespace sandbox {
namespace {

Registry::Handler answerWith(Document document) {
    return [document](Player& player, const Json&) { return player.compose(document); };
}

/// The body of the push numbered `number`: "{n}" in a text member becomes the number, and so does an "id".
Json numbered(const Json& body, int number) {
    Json copy = body;
    for (const Json::Member& member : body.members()) {
        if (member.key == "id") copy.set("id", number);
        if (!member.value.isString()) continue;
        std::string text = member.value.asString();
        for (auto at = text.find("{n}"); at != text.npos; at = text.find("{n}", at)) {
            text.replace(at, 3, std::to_string(number));
        }
        copy.set(member.key, text);
    }
    return copy;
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
    // "count" pushes at once, numbered from 1, so that they reach the client between two of its frames.
    registry.cheat("flood", [](Player& player, const Json& argument) {
        const int count = argument["count"].asIntIn(0, 10'000'000).value_or(0);
        for (int number = 1; number <= count; ++number) {
            player.push(argument["name"].asString(), numbered(argument["body"], number));
        }
    });
    registry.cheat("otherLogin", [](Player& player, const Json&) {
        if (!player.isOnline()) return;
        player.push("otherLogin");
        player.world().server->close();
    });
}

}  // namespace sandbox
