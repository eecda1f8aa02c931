#pragma once

#include <vector>

#include "shell/kit/FramedScreen.h"
#include "social/friends/FriendsData.h"

namespace engine {
class EditBox;
class TableView;
}  // namespace engine

namespace game {

/// The friends screen: the player's friends, or the one player whom a search has found. A row opens that player's
/// card. The list is fetched whenever the screen opens without one.
class FriendsLayer final : public FramedScreen {
public:
    enum class Change { Deleted, Added };

    FriendsLayer();

    /// Null while the screen is closed.
    static FriendsLayer* share() { return Live<FriendsLayer>::get(); }

    /// Applies a change that the server has accepted, and goes back to the list.
    void FriendsModifyData(Change change, const FriendsDataInfo& info);

private:
    void addSearchBar();
    void addTable();
    void getFriendsinfoSpr(Node& cell, int index);

    void ReceiveFriendData(const Reply& reply);
    void FindFriendBnt();
    void FindFriendServerBack(const Reply& reply);

    void showFriendsList();
    void initFindFriends(FriendsDataInfo info);
    void initScrollViewContent(std::vector<FriendsDataInfo> players);
    void showTextFielName(bool shown);

    Live<FriendsLayer> live_{this};
    std::vector<FriendsDataInfo> shown_friends_list_;
    EditBox* searchBox_ = nullptr;
    Node* searchButton_ = nullptr;
    Node* backButton_ = nullptr;
    Node* header_ = nullptr;
    TableView* table_ = nullptr;
    Label* hint_ = nullptr;
};

}  // namespace game
