/*
 * Builds and runs the shared world: the constructor arms a timer for the next local midnight,
 * which resets every player's day and then arms its successor. What happens to players comes from
 * the registry's hooks and cheats, so the registry, held by reference, must outlive the world.
 * Players are owned here and handed out as plain references and pointers.
 */
#include "sandbox/World.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "sandbox/Player.h"

namespace sandbox {
namespace {

constexpr int kFirstHeroId = 100001;
constexpr int kSecondsPerDay = 24 * 3600;

}  // namespace

World::World(Options options, const Registry& registry)
    : options_(std::move(options)), registry_(registry), random_(options_.seed) {
    std::error_code ignored;
    options_.packFolder = std::filesystem::absolute(options_.packFolder, ignored).string();
    awaitMidnight();
}

World::~World() = default;

std::string World::packPath(std::string_view name) const {
    return options_.packFolder + "/" + std::string(name);
}

Json World::readJson(std::string_view name) const {
    return engine::files::readJson(packPath(name));
}

Json World::readPlist(std::string_view name) const {
    return engine::files::readPlist(packPath(name));
}

double World::secondsToMidnight() const {
    const double second = std::floor(now());
    const std::tm time = engine::Clock::localTime(static_cast<std::int64_t>(second));
    // The fraction of the current second is kept: at 23:59:50.25 local time this is 86400 - 86390
    // - 0.25 = 9.75 seconds.
    return second + kSecondsPerDay - (time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec) - now();
}

void World::awaitMidnight() {
    after(secondsToMidnight(), [this] {
        startNewDay();
        // From well inside the new day, so that no rounding finds the same midnight again.
        after(1, [this] { awaitMidnight(); });
    });
}

void World::startNewDay() {
    for (const auto& player : players_) {
        player->push("serverResetEveryDay");
        for (const auto& hook : registry_.newDayHooks_) hook(*player);
    }
}

Player& World::createPlayer(std::string serverId) {
    const std::string id = std::to_string(kFirstHeroId + players_.size());
    // Each player has its own allocation, so references to it stay good when the vector grows. It
    // is in the list before the hooks run, so they can already find it by id.
    Player& player = *players_.emplace_back(std::make_unique<Player>(*this, id, std::move(serverId)));
    for (const auto& hook : registry_.newPlayerHooks_) hook(player);
    return player;
}

Player* World::findPlayer(std::string_view id) const {
    for (const auto& player : players_) {
        if (player->id() == id) return player.get();
    }
    return nullptr;
}

void World::setCurrentPlayer(Player& player) {
    currentPlayer_ = &player;
    // The exchange empties the queue, so a later change of player does not run these actions
    // again. One that calls withCurrentPlayer runs at once, as the player is already set.
    for (const auto& action : std::exchange(awaitingPlayer_, {})) action(player);
}

void World::withCurrentPlayer(Registry::Hook action) {
    if (currentPlayer_) return action(*currentPlayer_);
    awaitingPlayer_.push_back(std::move(action));
}

bool World::cheat(std::string_view verb, const Json& argument) {
    const auto found = registry_.cheats_.find(verb);
    if (found == registry_.cheats_.end()) return false;
    found->second(*this, argument);
    return true;
}

}  // namespace sandbox
