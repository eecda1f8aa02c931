/*
 * Stores players as a JSON array of names and ids in one file under the writable path. Reading
 * takes in the whole file, and adding or removing reads it, changes the list in memory and writes
 * it back whole. The object itself holds nothing but the path.
 */
#include "social/chat/PlayerList.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "shell/Prelude.h"

namespace game {

PlayerList::PlayerList(std::string_view fileName) : path_(files::writablePath() + std::string(fileName)) {}

std::vector<PlayerList::Entry> PlayerList::entries() const {
    const std::string text = files::read(path_).value_or("");
    if (text.empty()) return {};
    const Json list = Json::parse(text).value_or(Json());
    if (!list.isArray()) files::remove(path_);

    std::vector<Entry> players;
    for (const Json& player : list.items()) {
        // An item without an id is skipped, so the next save leaves it out of the file too.
        if (player.has("id")) players.push_back({player["name"].asString(), player["id"].asInt()});
    }
    return players;
}

bool PlayerList::contains(int id) const {
    return std::ranges::count(entries(), id, &Entry::id) > 0;
}

bool PlayerList::add(const Entry& player) const {
    std::vector<Entry> players = entries();
    // Only the id is compared: a listed player who comes with a new name is refused, and the old
    // name stays.
    if (std::ranges::count(players, player.id, &Entry::id) > 0) return false;
    players.push_back(player);
    return save(players);
}

void PlayerList::remove(int id) const {
    std::vector<Entry> players = entries();
    std::erase_if(players, [id](const Entry& player) { return player.id == id; });
    save(players);
}

bool PlayerList::save(const std::vector<Entry>& players) const {
    if (players.empty()) return files::remove(path_);
    const Json list = Json::arrayOf(players, [](const Entry& player) {
        return Json{{"name", player.name}, {"id", player.id}};
    });
    return files::write(path_, list.dump());
}

}  // namespace game
