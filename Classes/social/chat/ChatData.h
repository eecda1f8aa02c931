#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "shell/Prelude.h"
#include "social/rules/Chat.h"

namespace game {

/// One chat line. Its texts are valid UTF-8, to be shown as they are.
struct ChatDataStruct {
    int localId = 0;  ///< Counts up within the list that holds this copy.
    std::string text{};
    std::string senderName{};
    std::string countryCode{};
    int senderLevel = 0;
    int vipLevel = 0;  ///< -1 on system lines.
    ChatType chatType = ChatType::None;
    int senderId = 0;  ///< -1 on system lines.
    int honourLevel = 0;
    std::int64_t battlePower = 0;
    std::string time{};
    std::string rawMessage{};  ///< Of a shared report: the Base64 of its document.
    int sex = 0;
    int reportType = 0;  ///< Of a shared report; -1 on a player's other lines.

    bool isFromSystem() const {
        return senderId == -1 && (chatType == ChatType::Announcement || chatType == ChatType::SystemTip);
    }
};

/// The newest lines of the world, alliance and private channels, oldest first; the world list has those of all three.
///
/// Lines that cannot be read and lines of blocked players are dropped. Nothing is posted on the bus: the store tells
/// the HUD directly, and the chat screen polls.
class ChatData {
public:
    static constexpr std::size_t kMaxLines = 11;

    static ChatData& getInstance();
    /// The next use starts empty.
    static void destroyInstance();

    /// Takes a line as the server sent it. A player's line may wait for its translation first.
    void save_chat_info(const std::string& chatJson);
    /// Takes the lines of the record sent at login, each the Base64 of a line, oldest first. The black list is read
    /// once and the HUD told once, however long the record.
    void save_chat_record(const Json& record);
    /// Files a line at once; `translated` stands in for its message unless it is empty.
    void translation_Chat_Conent(const std::string& chatJson, const std::string& translated);

    /// Each appends a line, numbered after the last one of the list, and drops the oldest from a full list.
    void add_world_chat_data(ChatDataStruct line);
    void add_team_chat_data(ChatDataStruct line);
    void add_private_chat_data(ChatDataStruct line);
    void clearAllChatRecord();

    const std::vector<ChatDataStruct>& world_chat_list() const { return world_; }
    const std::vector<ChatDataStruct>& team_chat_list() const { return team_; }
    const std::vector<ChatDataStruct>& private_chat_list() const { return private_; }

    /// Set once the server has echoed a private line of the player's.
    bool getSendMessage() const { return sendMessage_; }
    void setSendMessage(bool sent) { sendMessage_ = sent; }

    /// `type`: 1 attacked, 2 was attacked. `kind`: 1 `name` is a resource point's type, 2 a player's name.
    static std::string getReportTitle(int type, int kind, const std::string& name);
    /// Empty unless `type` and `kind` are each 1 or 2.
    static std::string getPVPReportTitle(int type, int kind, const std::string& name);

private:
    ChatData() = default;

    /// The ids of the blocked players, as the black list holds them now.
    using Blocked = std::unordered_set<int>;
    static Blocked readBlocked();
    /// Of a record, oldest first, which lines any list still holds once all are filed; the rest are not read further.
    static std::vector<bool> survivors(std::span<const Json> messages, const Blocked& blocked);

    /// Each returns whether it listed a line; the caller tells the HUD.
    bool fileLine(const Json& message, const std::string& translated, const Blocked& blocked);
    bool filePlayerLine(const Json& message, const std::string& translated, const Blocked& blocked);
    bool fileSystemLine(const Json& message);

    bool sendMessage_ = false;
    std::vector<ChatDataStruct> world_;
    std::vector<ChatDataStruct> team_;
    std::vector<ChatDataStruct> private_;
};

}  // namespace game
