#pragma once

#include <string>
#include <vector>

#include "shell/Prelude.h"

namespace game {

struct FriendsDataInfo {
    std::string name{};
    int id = 0;
    int honourLevel = 0;
    int level = 0;
    int battlePower = 0;
    int sex = 0;

    /// From [id, military rank, name, level, battle power].
    static FriendsDataInfo fromRow(const Json& row);
};

/// The player's friends, in the order added.
class FriendsData {
public:
    static FriendsData& getIntence();
    /// Forgets the list, so that the next login fetches it again.
    static void clearAllData();

    void addFriendsData(FriendsDataInfo info);
    void deleteFriendsData(int id);
    bool fineThereFrineds(int id) const;
    /// An empty record when this player is no friend.
    FriendsDataInfo getFriendsData(int id) const;
    const std::vector<FriendsDataInfo>& getFriendsDataVector() const { return friends_; }

private:
    FriendsData() = default;

    std::vector<FriendsDataInfo> friends_;
};

}  // namespace game
