/*
 * Keeps each formation as a JSON list in a file named by its index, with saving and loading
 * meeting through `pathOf` and the `mineMonster` key.
 */
#include "world/army/Formations.h"

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "shell/Prelude.h"

namespace game {
namespace {

std::string pathOf(int index) {
    return fmt::format("{}SaveFormation_{}.json", files::writablePath(), index);
}

}  // namespace

std::optional<ArmyForm> getFormation(int index) {
    // A missing or unreadable file counts as an empty one: no formation, and nothing to delete.
    const std::string text = files::read(pathOf(index)).value_or("");
    if (text.empty()) return std::nullopt;
    const std::optional<Json> document = Json::parse(text);
    if (!document) {
        files::remove(pathOf(index));
        return std::nullopt;
    }
    const Json& slots = (*document)["mineMonster"];
    if (slots.size() > kArmySlots) return std::nullopt;
    return readArmyForm(slots);
}

bool saveFormation(int index, const ArmyForm& army) {
    return files::write(pathOf(index), Json{{"mineMonster", armyFormJson(army)}}.dump());
}

}  // namespace game
