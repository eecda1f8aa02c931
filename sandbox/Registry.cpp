/*
 * Stores what features register and finds the handler for a request. Registrations with a unique
 * key go through `claim`, which logs a duplicate; hooks, contributors and fact listeners may be
 * many and are simply added.
 */
#include "sandbox/Registry.h"

#include "engine/core/Log.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

template <class Map, class Key, class Value>
void claim(Map& map, Key key, Value value, std::string_view name) {
    // `emplace` leaves an existing entry alone, so the first registration stays in force and the
    // second is dropped.
    if (!map.emplace(std::move(key), std::move(value)).second) engine::log("sandbox: \"{}\" is handled twice", name);
}

}  // namespace

Json refuse(int backCode) {
    return {{"backCode", backCode}};
}

Json noReply() {
    // A bare false differs from `{}`, which is a plain success, so `GameServer::serve` can tell
    // the two apart.
    return Json(false);
}

void Registry::on(SocketRequestType type, Handler handler) {
    // The map's key is a view, so the text of the command's name must outlive the registry.
    claim(commands_, commandName(type), std::move(handler), commandName(type));
}

void Registry::on(GameOperateType type, Handler handler) {
    claim(operations_, type, std::move(handler), operationName(type));
}

void Registry::cheat(std::string verb, std::function<void(Player&, const Json&)> action) {
    worldCheat(std::move(verb), [action = std::move(action)](World& world, const Json& argument) {
        // The action and argument are copied in, because before the first login the call waits for
        // a role and outlasts this one.
        world.withCurrentPlayer([action, argument](Player& player) { action(player, argument); });
    });
}

void Registry::worldCheat(std::string verb, WorldCheat action) {
    claim(cheats_, verb, std::move(action), verb);
}

void Registry::onForm(std::string script, std::string name, FormHandler handler) {
    claim(forms_, script, Form{std::move(name), std::move(handler)}, script);
}

void Registry::onFile(std::string prefix, FileHandler handler) {
    claim(files_, prefix, std::move(handler), prefix);
}

const Registry::Handler* Registry::findHandler(std::string_view command, const Json& body) const {
    // Operations share this one command and are told apart by the "type" in the body.
    if (command == commandName(SocketRequestType::GameOperate)) {
        const auto found = operations_.find(static_cast<GameOperateType>(body["type"].asInt()));
        return found == operations_.end() ? nullptr : &found->second;
    }
    const auto found = commands_.find(command);
    return found == commands_.end() ? nullptr : &found->second;
}

}  // namespace sandbox
