/*
 * Holds the player's friends in memory, in one shared instance, and finds them by id with a linear
 * search. It only keeps what it is given: the friends screen fetches the rows and adds them here.
 */
#include "social/friends/FriendsData.h"

#include <algorithm>

namespace game {

FriendsDataInfo FriendsDataInfo::fromRow(const Json& row) {
    // The row has the rank before the name and says nothing of `sex`, which stays 0.
    return {.name = row[2].asString(),
            .id = row[0].asInt(),
            .honourLevel = row[1].asInt(),
            .level = row[3].asInt(),
            .battlePower = row[4].asInt()};
}

FriendsData& FriendsData::getIntence() {
    static FriendsData instance;
    return instance;
}

void FriendsData::clearAllData() {
    getIntence().friends_.clear();
}

void FriendsData::addFriendsData(FriendsDataInfo info) {
    friends_.push_back(std::move(info));
}

void FriendsData::deleteFriendsData(int id) {
    const auto entry = std::ranges::find(friends_, id, &FriendsDataInfo::id);
    // An id that is not in the list changes nothing.
    if (entry != friends_.end()) friends_.erase(entry);
}

bool FriendsData::fineThereFrineds(int id) const {
    return std::ranges::find(friends_, id, &FriendsDataInfo::id) != friends_.end();
}

FriendsDataInfo FriendsData::getFriendsData(int id) const {
    const auto entry = std::ranges::find(friends_, id, &FriendsDataInfo::id);
    // Returns a copy, which stays valid when the list changes. The empty record has the id 0.
    return entry != friends_.end() ? *entry : FriendsDataInfo{};
}

}  // namespace game
