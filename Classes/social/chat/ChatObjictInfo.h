#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "shell/kit/Popup.h"
#include "social/chat/ChatData.h"
#include "social/friends/FriendsData.h"

namespace game {

/// The card of another player. It offers mail and private chat; from the chat screen also the black list and the
/// contacts, and from the friends screen adding or deleting the friend. It closes once a deed is done.
class ChatObjictInfo final : public Popup {
public:
    /// The card of a line's sender.
    explicit ChatObjictInfo(const ChatDataStruct& line);
    ChatObjictInfo(const FriendsDataInfo& player, bool isFriend);

private:
    struct Listing;

    ChatObjictInfo(FriendsDataInfo player, std::int64_t battlePower);

    void initUI(std::int64_t battlePower);
    ui::Button& addButton(std::string picture, std::string_view key, Vec2 share, std::function<void()> onClick);
    /// Widens the buttons alike until each caption shows at full size, as far as their columns leave room.
    void matchButtons();

    void send_email();
    void send_private_chat();
    void askToList(const Listing& listing);
    void add_info_json_file(const Listing& listing);
    void friends_btn();
    void friendsTips_ok();
    void friends_server_back(const Reply& reply);

    FriendsDataInfo target_;
    bool isFriend_ = false;
    std::vector<std::pair<ui::Button*, std::string_view>> buttons_;
};

}  // namespace game
